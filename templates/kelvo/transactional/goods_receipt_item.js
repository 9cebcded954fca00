module.exports = ({ defineModel }) => defineModel('goods_receipt_item', {
  fields: {
    goods_receipt_item_id:  'string:36 pk',
    goods_receipt_id:       'string:36 notnull',
    line_no:                'integer notnull',
    purchase_order_item_id: 'string:36',
    product_id:             'string:36 notnull',
    received_quantity:      'decimal:15,2 notnull',
    rejected_quantity:      'decimal:15,2 notnull default:0',
    uom_id:                 'string:36 notnull',
    conversion_factor:      'decimal:15,4 notnull default:1',
    unit_cost:              'decimal:15,2 notnull default:0',
    batch_number:           'string:50',
    created_at:             'timestamp notnull default:now()',
    created_by:             'string:70',
    updated_at:             'timestamp',
    updated_by:             'string:70'
  },
  uniques: [
    ['goods_receipt_id', 'line_no']
  ],
  indexes: [
    'batch_number'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'received_quantity', gt: 0 },
    { field: 'rejected_quantity', gte: 0 },
    { field: 'conversion_factor', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'goods_receipt',
      localKey: 'goods_receipt_id',
      references: 'goods_receipt_id',
      onDelete: 'cascade'
    },
    purchase_order_item: {
      type: 'belongsTo',
      target: 'purchase_order_item',
      localKey: 'purchase_order_item_id',
      references: 'purchase_order_item_id',
      onDelete: 'restrict'
    },
    product: {
      type: 'belongsTo',
      target: 'product',
      localKey: 'product_id',
      references: 'product_id',
      onDelete: 'restrict'
    },
    uom: {
      type: 'belongsTo',
      target: 'uom',
      localKey: 'uom_id',
      references: 'uom_id',
      onDelete: 'restrict'
    }
  }
});
