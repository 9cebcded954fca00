module.exports = ({ defineModel }) => defineModel('leave_request', {
  fields: {
    leave_request_id: 'string:36 pk',
    request_number:   'string:20 unique notnull',
    request_date:     'date notnull default:current_date',
    employee_id:      'string:36 notnull',
    leave_type:       'string:20 notnull',
    start_date:       'date notnull',
    end_date:         'date notnull',
    total_days:       'decimal:5,1 notnull',
    reason:           'string:255',
    attachment_url:   'string:255',
    status:           "string:20 notnull default:'draft'",
    approved_by:      'string:70',
    approved_at:      'timestamp',
    rejection_reason: 'string:500',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    ['start_date', 'end_date'],
    'leave_type',
    'status'
  ],
  checks: [
    { field: 'leave_type', in: ['annual', 'sick', 'maternity', 'marriage', 'bereavement', 'unpaid'] },
    { field: 'total_days', gt: 0 },
    { field: 'status', in: ['draft', 'submitted', 'approved', 'rejected', 'cancelled'] }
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
