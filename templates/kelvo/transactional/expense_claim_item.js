module.exports = ({ defineModel }) => defineModel('expense_claim_item', {
  fields: {
    expense_claim_item_id: 'string:36 pk',
    expense_claim_id:      'string:36 notnull',
    line_no:               'integer notnull',
    expense_date:          'date notnull',
    expense_category:      'string:20 notnull',
    account_id:            'string:36',
    description:           'string:255 notnull',
    receipt_number:        'string:50',
    amount:                'decimal:15,2 notnull',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  uniques: [
    ['expense_claim_id', 'line_no']
  ],
  indexes: [
    'expense_date',
    'expense_category',
    'receipt_number'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'expense_category', in: ['transport', 'accommodation', 'meal', 'fuel', 'office_supply', 'communication', 'other'] },
    { field: 'amount', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'expense_claim',
      localKey: 'expense_claim_id',
      references: 'expense_claim_id',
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
