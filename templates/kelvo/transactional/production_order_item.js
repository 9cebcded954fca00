module.exports = ({ defineModel }) => defineModel('production_order_item', {
  fields: {
    production_order_item_id: 'string:36 pk',
    production_order_id:      'string:36 notnull',
    line_no:                  'integer notnull',
    product_id:               'string:36 notnull',
    uom_id:                   'string:36 notnull',
    conversion_factor:        'decimal:15,4 notnull default:1',
    required_quantity:        'decimal:15,4 notnull',
    issued_quantity:          'decimal:15,4 notnull default:0',
    unit_cost:                'decimal:15,2 notnull default:0',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['production_order_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'required_quantity', gt: 0 },
    { field: 'issued_quantity', gte: 0 },
    { field: 'conversion_factor', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'production_order',
      localKey: 'production_order_id',
      references: 'production_order_id',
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
