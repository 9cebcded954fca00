module.exports = ({ defineModel }) => defineModel('pos_session', {
  fields: {
    pos_session_id:      'string:36 pk',
    session_number:      'string:20 unique notnull',
    opened_at:           'timestamp notnull default:current_timestamp',
    closed_at:           'timestamp',
    branch_id:           'string:36 notnull',
    cashier_employee_id: 'string:36 notnull',
    terminal_code:       'string:20 notnull',
    opening_cash:        'decimal:15,2 notnull default:0',
    total_sales:         'decimal:15,2 notnull default:0',
    expected_cash:       'decimal:15,2 notnull default:0',
    closing_cash:        'decimal:15,2',
    cash_variance:       'decimal:15,2 notnull default:0',
    status:              "string:20 notnull default:'open'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'opened_at',
    'status',
    ['terminal_code', 'status']
  ],
  checks: [
    { field: 'opening_cash', gte: 0 },
    { field: 'total_sales', gte: 0 },
    { field: 'closing_cash', gte: 0 },
    { field: 'status', in: ['open', 'closed', 'reconciled'] }
  ],
  relations: {
    branch: {
      type: 'belongsTo',
      target: 'branch',
      localKey: 'branch_id',
      references: 'branch_id',
      onDelete: 'restrict'
    },
    cashier_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'cashier_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
