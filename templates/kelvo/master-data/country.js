module.exports = ({ defineModel }) => defineModel('country', {
  fields: {
    country_id:    'string:36 pk',
    country_code:  'string:5 unique notnull',
    iso3_code:     'string:5 unique notnull',
    country_name:  'string:100 notnull',
    phone_code:    'string:10',
    currency_code: 'string:10',
    continent:     'string:20 notnull',
    is_active:     'boolean notnull default:true',
    created_at:    'timestamp notnull default:now()',
    created_by:    'string:70',
    updated_at:    'timestamp',
    updated_by:    'string:70'
  },
  indexes: [
    'country_name',
    'continent'
  ],
  checks: [
    { field: 'continent', in: ['asia', 'europe', 'africa', 'north_america', 'south_america', 'oceania', 'antarctica'] }
  ]
});
