module.exports = ({ defineModel }) => defineModel('sales_order', {
  fields: {
    sales_order_id:     'string:36 pk',
    order_number:       'string:20 unique notnull',
    order_date:         'date notnull default:current_date',
    expected_date:      'date',
    customer_id:        'string:36 notnull',
    quotation_id:       'string:36',
    warehouse_id:       'string:36 notnull',
    customer_po_number: 'string:50',
    shipping_address:   'string:255',
    currency_code:      "string:10 notnull default:'IDR'",
    exchange_rate:      'decimal:15,4 notnull default:1',
    payment_term_days:  'integer notnull default:30',
    subtotal:           'decimal:15,2 notnull default:0',
    discount_amount:    'decimal:15,2 notnull default:0',
    tax_amount:         'decimal:15,2 notnull default:0',
    total_amount:       'decimal:15,2 notnull default:0',
    status:             "string:20 notnull default:'draft'",
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'order_date',
    'expected_date',
    'status'
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'payment_term_days', gte: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'status', in: ['draft', 'confirmed', 'processing', 'shipped', 'completed', 'cancelled'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    quotation: {
      type: 'belongsTo',
      target: 'quotation',
      localKey: 'quotation_id',
      references: 'quotation_id',
      onDelete: 'restrict'
    },
    warehouse: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
