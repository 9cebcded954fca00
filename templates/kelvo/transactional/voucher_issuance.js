module.exports = ({ defineModel }) => defineModel('voucher_issuance', {
  fields: {
    voucher_issuance_id: 'string:36 pk',
    voucher_code:        'string:20 unique notnull',
    promo_campaign_id:   'string:36 notnull',
    customer_id:         'string:36',
    issued_date:         'date notnull default:current_date',
    valid_until:         'date notnull',
    issue_channel:       'string:20',
    max_usage:           'integer notnull default:1',
    usage_count:         'integer notnull default:0',
    status:              "string:20 notnull default:'active'",
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'issued_date',
    'valid_until',
    'status'
  ],
  checks: [
    { field: 'max_usage', gt: 0 },
    { field: 'usage_count', gte: 0 },
    { field: 'status', in: ['active', 'redeemed', 'expired', 'cancelled'] }
  ],
  relations: {
    promo_campaign: {
      type: 'belongsTo',
      target: 'promo_campaign',
      localKey: 'promo_campaign_id',
      references: 'promo_campaign_id',
      onDelete: 'restrict'
    },
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    }
  }
});
