module.exports = ({ defineModel }) => defineModel('currency', {
  fields: {
    currency_id:      'string:36 pk',
    currency_code:    'string:10 unique notnull',
    currency_name:    'string:100 notnull',
    symbol:           'string:10',
    decimal_places:   'integer notnull default:2',
    exchange_rate:    'decimal:15,6 notnull default:1',
    rate_source:      "string:20 notnull default:'manual'",
    rate_date:        'date',
    is_base_currency: 'boolean notnull default:false',
    is_active:        'boolean notnull default:true',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    'currency_name'
  ],
  checks: [
    { field: 'decimal_places', gte: 0, lte: 4 },
    { field: 'exchange_rate', gt: 0 },
    { field: 'rate_source', in: ['manual', 'bank_indonesia', 'kurs_kmk', 'bank'] }
  ]
});
