module.exports = ({ defineModel }) => defineModel('purchase_invoice_item', {
  fields: {
    purchase_invoice_item_id: 'string:36 pk',
    purchase_invoice_id:      'string:36 notnull',
    line_no:                  'integer notnull',
    product_id:               'string:36 notnull',
    quantity:                 'decimal:15,2 notnull',
    uom_id:                   'string:36 notnull',
    unit_price:               'decimal:15,2 notnull default:0',
    discount_percent:         'decimal:5,2 notnull default:0',
    tax_code:                 'string:20',
    tax_percent:              'decimal:5,2 notnull default:0',
    tax_base_amount:          'decimal:15,2 notnull default:0',
    tax_amount:               'decimal:15,2 notnull default:0',
    line_total:               'decimal:15,2 notnull default:0',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['purchase_invoice_id', 'line_no']
  ],
  indexes: [
    'tax_code'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'unit_price', gte: 0 },
    { field: 'discount_percent', gte: 0, lte: 100 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'purchase_invoice',
      localKey: 'purchase_invoice_id',
      references: 'purchase_invoice_id',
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
