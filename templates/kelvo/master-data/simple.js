module.exports = ({ defineModel }) => defineModel('simple', {
  fields: {
    simple_id:   'string:36 pk',
    simple_code: 'string:20 unique notnull',
    simple_name: 'string:100 notnull',
    description: 'string:255',
    is_active:   'boolean notnull default:true',
    created_at:  'timestamp notnull default:now()',
    created_by:  'string:70',
    updated_at:  'timestamp',
    updated_by:  'string:70'
  },
  indexes: [
    'simple_name'
  ]
});
