module.exports = ({ defineModel }) => defineModel('customer', {
  fields: {
    customer_id:         'string:36 pk',
    customer_code:       'string:20 unique notnull',
    customer_name:       'string:100 notnull',
    customer_type:       "string:20 notnull default:'company'",
    customer_group:      "string:20 notnull default:'retail'",
    npwp:                'string:20',
    nitku:               'string:30',
    is_pkp:              'boolean notnull default:false',
    phone:               'string:20',
    email:               'string:100',
    address:             'string:255',
    city_code:           'string:20',
    postal_code:         'string:10',
    credit_limit:        'decimal:15,2 notnull default:0',
    payment_term_days:   'integer notnull default:0',
    currency_code:       "string:10 notnull default:'IDR'",
    sales_employee_code: 'string:20',
    notes:               'string:255',
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'customer_name',
    'customer_group',
    'city_code',
    'sales_employee_code',
    'npwp'
  ],
  checks: [
    { field: 'customer_type', in: ['individual', 'company'] },
    { field: 'customer_group', in: ['retail', 'wholesale', 'reseller', 'corporate'] },
    { field: 'credit_limit', gte: 0 },
    { field: 'payment_term_days', gte: 0 }
  ]
});
