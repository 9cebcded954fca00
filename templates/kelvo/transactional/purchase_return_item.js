module.exports = ({ defineModel }) => defineModel('purchase_return_item', {
  fields: {
    purchase_return_item_id: 'string:36 pk',
    purchase_return_id:      'string:36 notnull',
    line_no:                 'integer notnull',
    product_id:              'string:36 notnull',
    quantity:                'decimal:15,2 notnull',
    uom_id:                  'string:36 notnull',
    conversion_factor:       'decimal:15,4 notnull default:1',
    unit_price:              'decimal:15,2 notnull default:0',
    line_total:              'decimal:15,2 notnull default:0',
    batch_number:            'string:50',
    notes:                   'string:255',
    created_at:              'timestamp notnull default:now()',
    created_by:              'string:70',
    updated_at:              'timestamp',
    updated_by:              'string:70'
  },
  uniques: [
    ['purchase_return_id', 'line_no']
  ],
  indexes: [
    'batch_number'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'conversion_factor', gt: 0 },
    { field: 'unit_price', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'purchase_return',
      localKey: 'purchase_return_id',
      references: 'purchase_return_id',
      onDelete: 'cascade'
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
