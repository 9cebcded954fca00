module.exports = ({ defineModel }) => defineModel('bom_item', {
  fields: {
    bom_item_id:          'string:36 pk',
    bill_of_materials_id: 'string:36 notnull',
    line_no:              'integer notnull',
    component_product_id: 'string:36 notnull',
    quantity:             'decimal:15,4 notnull',
    uom_id:               'string:36 notnull',
    scrap_percent:        'decimal:5,2 notnull default:0',
    unit_cost:            'decimal:15,2 notnull default:0',
    line_cost:            'decimal:15,2 notnull default:0',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  uniques: [
    ['bill_of_materials_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'scrap_percent', gte: 0, lte: 100 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'bill_of_materials',
      localKey: 'bill_of_materials_id',
      references: 'bill_of_materials_id',
      onDelete: 'cascade'
    },
    component_product: {
      type: 'belongsTo',
      target: 'product',
      localKey: 'component_product_id',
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
