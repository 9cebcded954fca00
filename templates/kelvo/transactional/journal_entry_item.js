module.exports = ({ defineModel }) => defineModel('journal_entry_item', {
  fields: {
    journal_entry_item_id: 'string:36 pk',
    journal_entry_id:      'string:36 notnull',
    line_no:               'integer notnull',
    account_id:            'string:36 notnull',
    description:           'string:255',
    debit:                 'decimal:15,2 notnull default:0',
    credit:                'decimal:15,2 notnull default:0',
    cost_center_code:      'string:20',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  uniques: [
    ['journal_entry_id', 'line_no']
  ],
  indexes: [
    'cost_center_code'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'debit', gte: 0 },
    { field: 'credit', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'journal_entry',
      localKey: 'journal_entry_id',
      references: 'journal_entry_id',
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
