module.exports = ({ defineModel }) => defineModel('supplier', {
  fields: {
    supplier_id:         'string:36 pk',
    supplier_code:       'string:20 unique notnull',
    supplier_name:       'string:100 notnull',
    supply_type:         "string:20 notnull default:'goods'",
    npwp:                'string:20',
    is_pkp:              'boolean notnull default:false',
    phone:               'string:20',
    email:               'string:100',
    address:             'string:255',
    city_code:           'string:20',
    country_code:        "string:5 notnull default:'ID'",
    currency_code:       "string:10 notnull default:'IDR'",
    payment_term_days:   'integer notnull default:30',
    lead_time_days:      'integer notnull default:0',
    bank_code:           'string:20',
    bank_account_number: 'string:20',
    bank_account_name:   'string:100',
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'supplier_name',
    'supply_type',
    'city_code',
    'npwp'
  ],
  checks: [
    { field: 'supply_type', in: ['goods', 'services', 'goods_and_services'] },
    { field: 'payment_term_days', gte: 0 },
    { field: 'lead_time_days', gte: 0 }
  ]
});
