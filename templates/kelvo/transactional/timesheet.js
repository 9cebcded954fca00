module.exports = ({ defineModel }) => defineModel('timesheet', {
  fields: {
    timesheet_id:     'string:36 pk',
    timesheet_number: 'string:20 unique notnull',
    week_start_date:  'date notnull',
    employee_id:      'string:36 notnull',
    total_hours:      'decimal:7,2 notnull default:0',
    billable_hours:   'decimal:7,2 notnull default:0',
    status:           "string:20 notnull default:'draft'",
    approved_by:      'string:70',
    approved_at:      'timestamp',
    notes:            'string:255',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    'week_start_date',
    'status'
  ],
  checks: [
    { field: 'total_hours', gte: 0 },
    { field: 'billable_hours', gte: 0 },
    { field: 'status', in: ['draft', 'submitted', 'approved', 'rejected'] }
  ],
  relations: {
    employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
