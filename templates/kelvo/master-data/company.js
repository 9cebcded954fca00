module.exports = ({ defineModel }) => defineModel('company', {
  fields: {
    company_id:         'string:36 pk',
    company_code:       'string:20 unique notnull',
    company_name:       'string:100 notnull',
    npwp:               'string:20 unique',
    nib:                'string:20',
    is_pkp:             'boolean notnull default:false',
    address:            'string:255',
    city_code:          'string:20',
    postal_code:        'string:10',
    phone:              'string:20',
    email:              'string:100',
    base_currency_code: "string:10 notnull default:'IDR'",
    is_active:          'boolean notnull default:true',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'company_name'
  ]
});
