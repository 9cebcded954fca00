module.exports = ({ defineModel }) => defineModel('pos_transaction_item', {
  fields: {
    pos_transaction_item_id: 'string:36 pk',
    pos_transaction_id:      'string:36 notnull',
    line_no:                 'integer notnull',
    product_id:              'string:36 notnull',
    quantity:                'decimal:15,2 notnull',
    uom_id:                  'string:36 notnull',
    conversion_factor:       'decimal:15,4 notnull default:1',
    unit_price:              'decimal:15,2 notnull default:0',
    discount_amount:         'decimal:15,2 notnull default:0',
    tax_code:                'string:20',
    tax_percent:             'decimal:5,2 notnull default:0',
    tax_amount:              'decimal:15,2 notnull default:0',
    line_total:              'decimal:15,2 notnull default:0',
    created_at:              'timestamp notnull default:now()',
    created_by:              'string:70',
    updated_at:              'timestamp',
    updated_by:              'string:70'
  },
  uniques: [
    ['pos_transaction_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'quantity', gt: 0 },
    { field: 'conversion_factor', gt: 0 },
    { field: 'unit_price', gte: 0 },
    { field: 'discount_amount', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'pos_transaction',
      localKey: 'pos_transaction_id',
      references: 'pos_transaction_id',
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
