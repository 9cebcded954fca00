module.exports = ({ defineModel }) => defineModel('petty_cash_item', {
  fields: {
    petty_cash_item_id: 'string:36 pk',
    petty_cash_id:      'string:36 notnull',
    line_no:            'integer notnull',
    expense_date:       'date notnull',
    account_id:         'string:36 notnull',
    description:        'string:255 notnull',
    receipt_number:     'string:50',
    amount:             'decimal:15,2 notnull',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  uniques: [
    ['petty_cash_id', 'line_no']
  ],
  indexes: [
    'expense_date',
    'receipt_number'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'amount', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'petty_cash',
      localKey: 'petty_cash_id',
      references: 'petty_cash_id',
      onDelete: 'cascade'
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
