module.exports = ({ defineModel }) => defineModel('promo_campaign_item', {
  fields: {
    promo_campaign_item_id: 'string:36 pk',
    promo_campaign_id:      'string:36 notnull',
    line_no:                'integer notnull',
    product_id:             'string:36',
    category_id:            'string:36',
    is_excluded:            'boolean notnull default:false',
    discount_value:         'decimal:15,2',
    min_quantity:           'decimal:15,2 notnull default:1',
    created_at:             'timestamp notnull default:now()',
    created_by:             'string:70',
    updated_at:             'timestamp',
    updated_by:             'string:70'
  },
  uniques: [
    ['promo_campaign_id', 'line_no']
  ],
  indexes: [],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'min_quantity', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'promo_campaign',
      localKey: 'promo_campaign_id',
      references: 'promo_campaign_id',
      onDelete: 'cascade'
    },
    product: {
      type: 'belongsTo',
      target: 'product',
      localKey: 'product_id',
      references: 'product_id',
      onDelete: 'restrict'
    },
    category: {
      type: 'belongsTo',
      target: 'category',
      localKey: 'category_id',
      references: 'category_id',
      onDelete: 'restrict'
    }
  }
});
