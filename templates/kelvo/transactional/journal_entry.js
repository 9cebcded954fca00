module.exports = ({ defineModel }) => defineModel('journal_entry', {
  fields: {
    journal_entry_id:    'string:36 pk',
    journal_number:      'string:20 unique notnull',
    journal_date:        'date notnull default:current_date',
    period_code:         'string:20 notnull',
    source_type:         "string:20 notnull default:'manual'",
    source_number:       'string:20',
    reversed_journal_id: 'string:36 unique',
    description:         'string:255 notnull',
    total_debit:         'decimal:15,2 notnull default:0',
    total_credit:        'decimal:15,2 notnull default:0',
    status:              "string:20 notnull default:'draft'",
    posted_by:           'string:70',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'journal_date',
    'period_code',
    'status',
    ['source_type', 'source_number']
  ],
  checks: [
    { field: 'source_type', in: ['manual', 'sales', 'purchase', 'cash', 'inventory', 'payroll', 'asset'] },
    { field: 'total_debit', gte: 0 },
    { field: 'total_credit', gte: 0 },
    { field: 'status', in: ['draft', 'posted', 'reversed'] }
  ],
  relations: {
    reversed_journal: {
      type: 'belongsTo',
      target: 'journal_entry',
      localKey: 'reversed_journal_id',
      references: 'journal_entry_id',
      onDelete: 'restrict'
    }
  }
});
