module.exports = ({ defineModel }) => defineModel('bank_reconciliation_item', {
  fields: {
    bank_reconciliation_item_id: 'string:36 pk',
    bank_reconciliation_id:      'string:36 notnull',
    line_no:                     'integer notnull',
    transaction_date:            'date notnull',
    description:                 'string:255 notnull',
    book_reference:              'string:50',
    bank_amount:                 'decimal:15,2',
    book_amount:                 'decimal:15,2',
    match_status:                "string:20 notnull default:'unmatched'",
    reconciling_type:            'string:20',
    created_at:                  'timestamp notnull default:now()',
    created_by:                  'string:70',
    updated_at:                  'timestamp',
    updated_by:                  'string:70'
  },
  uniques: [
    ['bank_reconciliation_id', 'line_no']
  ],
  indexes: [
    'book_reference'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'match_status', in: ['matched', 'reconciling', 'unmatched'] },
    { field: 'reconciling_type', in: ['deposit_in_transit', 'outstanding_check', 'unrecorded_receipt', 'bank_charge', 'bank_interest', 'error'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'bank_reconciliation',
      localKey: 'bank_reconciliation_id',
      references: 'bank_reconciliation_id',
      onDelete: 'cascade'
    }
  }
});
