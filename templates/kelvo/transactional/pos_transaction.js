module.exports = ({ defineModel }) => defineModel('pos_transaction', {
  fields: {
    pos_transaction_id: 'string:36 pk',
    receipt_number:     'string:20 unique notnull',
    transaction_at:     'timestamp notnull default:current_timestamp',
    pos_session_id:     'string:36 notnull',
    customer_id:        'string:36',
    payment_method_id:  'string:36 notnull',
    payment_reference:  'string:50',
    subtotal:           'decimal:15,2 notnull default:0',
    discount_amount:    'decimal:15,2 notnull default:0',
    tax_amount:         'decimal:15,2 notnull default:0',
    total_amount:       'decimal:15,2 notnull default:0',
    paid_amount:        'decimal:15,2 notnull default:0',
    cash_amount:        'decimal:15,2 notnull default:0',
    change_amount:      'decimal:15,2 notnull default:0',
    status:             "string:20 notnull default:'held'",
    void_reason:        'string:500',
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'transaction_at',
    'status',
    'payment_reference'
  ],
  checks: [
    { field: 'total_amount', gte: 0 },
    { field: 'paid_amount', gte: 0 },
    { field: 'cash_amount', gte: 0 },
    { field: 'change_amount', gte: 0 },
    { field: 'status', in: ['held', 'completed', 'voided', 'refunded'] }
  ],
  relations: {
    pos_session: {
      type: 'belongsTo',
      target: 'pos_session',
      localKey: 'pos_session_id',
      references: 'pos_session_id',
      onDelete: 'restrict'
    },
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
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
