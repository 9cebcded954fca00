module.exports = ({ defineModel }) => defineModel('purchase_invoice', {
  fields: {
    purchase_invoice_id:     'string:36 pk',
    invoice_number:          'string:20 unique notnull',
    supplier_invoice_number: 'string:50 notnull',
    tax_invoice_number:      'string:20 unique',
    invoice_date:            'date notnull default:current_date',
    due_date:                'date notnull',
    supplier_id:             'string:36 notnull',
    purchase_order_id:       'string:36',
    currency_code:           "string:10 notnull default:'IDR'",
    exchange_rate:           'decimal:15,4 notnull default:1',
    subtotal:                'decimal:15,2 notnull default:0',
    discount_amount:         'decimal:15,2 notnull default:0',
    tax_amount:              'decimal:15,2 notnull default:0',
    total_amount:            'decimal:15,2 notnull default:0',
    paid_amount:             'decimal:15,2 notnull default:0',
    debit_amount:            'decimal:15,2 notnull default:0',
    status:                  "string:20 notnull default:'draft'",
    notes:                   'string:255',
    created_at:              'timestamp notnull default:now()',
    created_by:              'string:70',
    updated_at:              'timestamp',
    updated_by:              'string:70'
  },
  uniques: [
    ['supplier_id', 'supplier_invoice_number']
  ],
  indexes: [
    'invoice_date',
    'due_date',
    'status'
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'paid_amount', gte: 0 },
    { field: 'debit_amount', gte: 0 },
    { field: 'status', in: ['draft', 'posted', 'partially_paid', 'paid', 'cancelled'] }
  ],
  relations: {
    supplier: {
      type: 'belongsTo',
      target: 'supplier',
      localKey: 'supplier_id',
      references: 'supplier_id',
      onDelete: 'restrict'
    },
    purchase_order: {
      type: 'belongsTo',
      target: 'purchase_order',
      localKey: 'purchase_order_id',
      references: 'purchase_order_id',
      onDelete: 'restrict'
    }
  }
});
