module.exports = ({ defineModel }) => defineModel('goods_receipt', {
  fields: {
    goods_receipt_id:         'string:36 pk',
    receipt_number:           'string:20 unique notnull',
    receipt_date:             'date notnull default:current_date',
    purchase_order_id:        'string:36 notnull',
    warehouse_id:             'string:36 notnull',
    supplier_delivery_number: 'string:50',
    received_by:              'string:70',
    posted_at:                'timestamp',
    posted_by:                'string:70',
    status:                   "string:20 notnull default:'draft'",
    notes:                    'string:255',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  indexes: [
    'receipt_date',
    'status',
    'supplier_delivery_number'
  ],
  checks: [
    { field: 'status', in: ['draft', 'received', 'posted', 'cancelled'] }
  ],
  relations: {
    purchase_order: {
      type: 'belongsTo',
      target: 'purchase_order',
      localKey: 'purchase_order_id',
      references: 'purchase_order_id',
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
