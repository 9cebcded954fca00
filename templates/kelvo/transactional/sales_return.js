module.exports = ({ defineModel }) => defineModel('sales_return', {
  fields: {
    sales_return_id:   'string:36 pk',
    return_number:     'string:20 unique notnull',
    return_date:       'date notnull default:current_date',
    sales_invoice_id:  'string:36 notnull',
    warehouse_id:      'string:36 notnull',
    return_reason:     'string:20 notnull',
    settlement_method: "string:20 notnull default:'credit_note'",
    subtotal:          'decimal:15,2 notnull default:0',
    tax_amount:        'decimal:15,2 notnull default:0',
    total_amount:      'decimal:15,2 notnull default:0',
    status:            "string:20 notnull default:'draft'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'return_date',
    'status'
  ],
  checks: [
    { field: 'return_reason', in: ['damaged', 'defective', 'wrong_item', 'expired', 'other'] },
    { field: 'settlement_method', in: ['credit_note', 'refund', 'replacement'] },
    { field: 'total_amount', gte: 0 },
    { field: 'status', in: ['draft', 'approved', 'received', 'completed', 'cancelled'] }
  ],
  relations: {
    sales_invoice: {
      type: 'belongsTo',
      target: 'sales_invoice',
      localKey: 'sales_invoice_id',
      references: 'sales_invoice_id',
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
