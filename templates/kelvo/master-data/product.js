module.exports = ({ defineModel }) => defineModel('product', {
  fields: {
    product_id:     'string:36 pk',
    sku:            'string:20 unique notnull',
    barcode:        'string:20 unique',
    product_name:   'string:100 notnull',
    description:    'string:255',
    category_id:    'string:36 notnull',
    brand_id:       'string:36',
    base_uom_id:    'string:36 notnull',
    product_type:   "string:20 notnull default:'merchandise'",
    cost_price:     'decimal:15,2 notnull default:0',
    selling_price:  'decimal:15,2 notnull default:0',
    tax_code:       'string:20',
    min_stock:      'decimal:15,2 notnull default:0',
    reorder_qty:    'decimal:15,2 notnull default:0',
    weight_gram:    'integer',
    is_sellable:    'boolean notnull default:true',
    is_purchasable: 'boolean notnull default:true',
    image_url:      'string:255',
    is_active:      'boolean notnull default:true',
    created_at:     'timestamp notnull default:now()',
    created_by:     'string:70',
    updated_at:     'timestamp',
    updated_by:     'string:70'
  },
  indexes: [
    'product_name',
    'product_type',
    'updated_at'
  ],
  checks: [
    { field: 'product_type', in: ['merchandise', 'finished_good', 'raw_material', 'service'] },
    { field: 'cost_price', gte: 0 },
    { field: 'selling_price', gte: 0 },
    { field: 'min_stock', gte: 0 },
    { field: 'reorder_qty', gte: 0 }
  ],
  relations: {
    category: {
      type: 'belongsTo',
      target: 'category',
      localKey: 'category_id',
      references: 'category_id',
      onDelete: 'restrict'
    },
    brand: {
      type: 'belongsTo',
      target: 'brand',
      localKey: 'brand_id',
      references: 'brand_id',
      onDelete: 'restrict'
    },
    base_uom: {
      type: 'belongsTo',
      target: 'uom',
      localKey: 'base_uom_id',
      references: 'uom_id',
      onDelete: 'restrict'
    }
  }
});
