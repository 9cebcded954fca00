module.exports = ({ defineModel }) => defineModel('religion', {
  fields: {
    religion_id:      'string:36 pk',
    religion_code:    'string:20 unique notnull',
    religion_name:    'string:100 notnull',
    thr_holiday_name: 'string:100',
    sort_order:       'integer notnull default:0',
    is_active:        'boolean notnull default:true',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    'sort_order'
  ]
});
