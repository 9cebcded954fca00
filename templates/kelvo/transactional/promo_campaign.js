module.exports = ({ defineModel }) => defineModel('promo_campaign', {
  fields: {
    promo_campaign_id:   'string:36 pk',
    campaign_code:       'string:20 unique notnull',
    campaign_name:       'string:100 notnull',
    start_date:          'date notnull',
    end_date:            'date notnull',
    sales_channel:       "string:20 notnull default:'all'",
    discount_type:       "string:20 notnull default:'percentage'",
    discount_value:      'decimal:15,2 notnull default:0',
    max_discount_amount: 'decimal:15,2',
    min_purchase_amount: 'decimal:15,2 notnull default:0',
    budget_amount:       'decimal:15,2',
    status:              "string:20 notnull default:'draft'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'campaign_name',
    ['start_date', 'end_date'],
    'status',
    ['sales_channel', 'status']
  ],
  checks: [
    { field: 'sales_channel', in: ['all', 'pos', 'online', 'b2b'] },
    { field: 'discount_type', in: ['percentage', 'fixed_amount'] },
    { field: 'discount_value', gte: 0 },
    { field: 'min_purchase_amount', gte: 0 },
    { field: 'status', in: ['draft', 'active', 'ended', 'cancelled'] }
  ],
  relations: {}
});
