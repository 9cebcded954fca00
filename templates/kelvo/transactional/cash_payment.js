module.exports = ({ defineModel }) => defineModel('cash_payment', {
  fields: {
    cash_payment_id:   'string:36 pk',
    payment_number:    'string:20 unique notnull',
    payment_date:      'date notnull default:current_date',
    supplier_id:       'string:36',
    payment_method_id: 'string:36 notnull',
    reference_number:  'string:50',
    account_code:      'string:20 notnull',
    currency_code:     "string:10 notnull default:'IDR'",
    exchange_rate:     'decimal:15,4 notnull default:1',
    total_amount:      'decimal:15,2 notnull default:0',
    status:            "string:20 notnull default:'draft'",
    approved_by:       'string:70',
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'payment_date',
    'status',
    'reference_number',
    ['account_code', 'payment_date']
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'status', in: ['draft', 'approved', 'posted', 'cancelled'] }
  ],
  relations: {
    supplier: {
      type: 'belongsTo',
      target: 'supplier',
      localKey: 'supplier_id',
      references: 'supplier_id',
      onDelete: 'restrict'
    },
    payment_method: {
      type: 'belongsTo',
      target: 'payment_method',
      localKey: 'payment_method_id',
      references: 'payment_method_id',
      onDelete: 'restrict'
    }
  }
});
