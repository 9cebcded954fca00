module.exports = ({ defineModel }) => defineModel('payment_method', {
  fields: {
    payment_method_id:   'string:36 pk',
    payment_method_code: 'string:20 unique notnull',
    payment_method_name: 'string:100 notnull',
    method_type:         'string:20 notnull',
    bank_code:           'string:20',
    account_code:        'string:20 notnull',
    fee_percent:         'decimal:5,2 notnull default:0',
    settlement_days:     'integer notnull default:0',
    requires_reference:  'boolean notnull default:false',
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'payment_method_name',
    'method_type'
  ],
  checks: [
    { field: 'method_type', in: ['cash', 'bank_transfer', 'debit_card', 'credit_card', 'qris', 'e_wallet'] },
    { field: 'fee_percent', gte: 0, lte: 100 },
    { field: 'settlement_days', gte: 0 }
  ]
});
