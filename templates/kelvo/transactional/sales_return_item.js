module.exports = ({ defineModel }) => defineModel('sales_return_item', {
  fields: {
    sales_return_item_id: 'string:36 pk',
    sales_return_id:      'string:36 notnull',
    line_no:              'integer notnull',
    product_id:           'string:36 notnull',
    quantity:             'decimal:15,2 notnull',
    uom_id:               'string:36 notnull',
    conversion_factor:    'decimal:15,4 notnull default:1',
    unit_price:           'decimal:15,2 notnull default:0',
    line_total:           'decimal:15,2 notnull default:0',
    item_condition:       "string:20 notnull default:'good'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  uniques: [
    ['sales_return_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'conversion_factor', gt: 0 },
    { field: 'item_condition', in: ['good', 'damaged'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'sales_return',
      localKey: 'sales_return_id',
      references: 'sales_return_id',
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
