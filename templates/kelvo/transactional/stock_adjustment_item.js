module.exports = ({ defineModel }) => defineModel('stock_adjustment_item', {
  fields: {
    stock_adjustment_item_id: 'string:36 pk',
    stock_adjustment_id:      'string:36 notnull',
    line_no:                  'integer notnull',
    product_id:               'string:36 notnull',
    system_quantity:          'decimal:15,2 notnull default:0',
    physical_quantity:        'decimal:15,2 notnull',
    difference_quantity:      'decimal:15,2 notnull default:0',
    uom_id:                   'string:36 notnull',
    conversion_factor:        'decimal:15,4 notnull default:1',
    unit_cost:                'decimal:15,2 notnull default:0',
    difference_value:         'decimal:15,2 notnull default:0',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['stock_adjustment_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'physical_quantity', gte: 0 },
    { field: 'conversion_factor', gt: 0 },
    { field: 'unit_cost', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'stock_adjustment',
      localKey: 'stock_adjustment_id',
      references: 'stock_adjustment_id',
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
