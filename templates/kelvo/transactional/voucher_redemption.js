module.exports = ({ defineModel }) => defineModel('voucher_redemption', {
  fields: {
    voucher_redemption_id: 'string:36 pk',
    voucher_issuance_id:   'string:36 notnull',
    redeemed_at:           'timestamp notnull default:current_timestamp',
    reference_type:        'string:20 notnull',
    reference_number:      'string:20 notnull',
    transaction_amount:    'decimal:15,2 notnull default:0',
    discount_amount:       'decimal:15,2 notnull default:0',
    status:                "string:20 notnull default:'applied'",
    reversal_reason:       'string:255',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'redeemed_at',
    ['reference_type', 'reference_number'],
    'status'
  ],
  checks: [
    { field: 'reference_type', in: ['pos_transaction', 'sales_order'] },
    { field: 'discount_amount', gte: 0 },
    { field: 'status', in: ['applied', 'reversed'] }
  ],
  relations: {
    voucher_issuance: {
      type: 'belongsTo',
      target: 'voucher_issuance',
      localKey: 'voucher_issuance_id',
      references: 'voucher_issuance_id',
      onDelete: 'restrict'
    }
  }
});
