module.exports = ({ defineModel }) => defineModel('bank_reconciliation', {
  fields: {
    bank_reconciliation_id: 'string:36 pk',
    reconciliation_number:  'string:20 unique notnull',
    statement_date:         'date notnull',
    bank_id:                'string:36 notnull',
    account_id:             'string:36 notnull',
    bank_account_number:    'string:50 notnull',
    statement_balance:      'decimal:15,2 notnull default:0',
    book_balance:           'decimal:15,2 notnull default:0',
    adjusted_bank_balance:  'decimal:15,2 notnull default:0',
    adjusted_book_balance:  'decimal:15,2 notnull default:0',
    difference_amount:      'decimal:15,2 notnull default:0',
    status:                 "string:20 notnull default:'draft'",
    notes:                  'string:255',
    created_at:             'timestamp notnull default:now()',
    created_by:             'string:70',
    updated_at:             'timestamp',
    updated_by:             'string:70'
  },
  indexes: [
    'statement_date',
    'status',
    'bank_account_number'
  ],
  checks: [
    { field: 'status', in: ['draft', 'reconciled', 'approved'] }
  ],
  relations: {
    bank: {
      type: 'belongsTo',
      target: 'bank',
      localKey: 'bank_id',
      references: 'bank_id',
      onDelete: 'restrict'
    },
    account: {
      type: 'belongsTo',
      target: 'chart_of_accounts',
      localKey: 'account_id',
      references: 'account_id',
      onDelete: 'restrict'
    }
  }
});
