module.exports = ({ defineModel }) => defineModel('sales_invoice', {
  fields: {
    sales_invoice_id:   'string:36 pk',
    invoice_number:     'string:20 unique notnull',
    tax_invoice_number: 'string:20 unique',
    invoice_date:       'date notnull default:current_date',
    due_date:           'date notnull',
    customer_id:        'string:36 notnull',
    sales_order_id:     'string:36',
    customer_po_number: 'string:50',
    buyer_name:         'string:100 notnull',
    buyer_npwp:         'string:20',
    buyer_nitku:        'string:30',
    buyer_address:      'string:255',
    currency_code:      "string:10 notnull default:'IDR'",
    exchange_rate:      'decimal:15,4 notnull default:1',
    subtotal:           'decimal:15,2 notnull default:0',
    discount_amount:    'decimal:15,2 notnull default:0',
    tax_amount:         'decimal:15,2 notnull default:0',
    total_amount:       'decimal:15,2 notnull default:0',
    paid_amount:        'decimal:15,2 notnull default:0',
    credit_amount:      'decimal:15,2 notnull default:0',
    status:             "string:20 notnull default:'draft'",
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'invoice_date',
    'due_date',
    'status',
    'customer_po_number'
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'paid_amount', gte: 0 },
    { field: 'credit_amount', gte: 0 },
    { field: 'status', in: ['draft', 'issued', 'partially_paid', 'paid', 'cancelled'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    sales_order: {
      type: 'belongsTo',
      target: 'sales_order',
      localKey: 'sales_order_id',
      references: 'sales_order_id',
      onDelete: 'restrict'
    }
  }
});
