module.exports = ({ defineModel }) => defineModel('delivery_order_item', {
  fields: {
    delivery_order_item_id: 'string:36 pk',
    delivery_order_id:      'string:36 notnull',
    line_no:                'integer notnull',
    sales_order_item_id:    'string:36',
    product_id:             'string:36 notnull',
    quantity:               'decimal:15,2 notnull',
    uom_id:                 'string:36 notnull',
    conversion_factor:      'decimal:15,4 notnull default:1',
    batch_number:           'string:50',
    notes:                  'string:255',
    created_at:             'timestamp notnull default:now()',
    created_by:             'string:70',
    updated_at:             'timestamp',
    updated_by:             'string:70'
  },
  uniques: [
    ['delivery_order_id', 'line_no']
  ],
  indexes: [
    'batch_number'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'conversion_factor', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'delivery_order',
      localKey: 'delivery_order_id',
      references: 'delivery_order_id',
      onDelete: 'cascade'
    },
    sales_order_item: {
      type: 'belongsTo',
      target: 'sales_order_item',
      localKey: 'sales_order_item_id',
      references: 'sales_order_item_id',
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
