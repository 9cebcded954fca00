module.exports = ({ defineModel }) => defineModel('brand', {
  fields: {
    brand_id:     'string:36 pk',
    brand_code:   'string:20 unique notnull',
    brand_name:   'string:100 notnull',
    country_code: 'string:5',
    logo_url:     'string:255',
    is_active:    'boolean notnull default:true',
    created_at:   'timestamp notnull default:now()',
    created_by:   'string:70',
    updated_at:   'timestamp',
    updated_by:   'string:70'
  },
  indexes: [
    'brand_name'
  ]
});
