module.exports = ({ defineModel }) => defineModel('attendance', {
  fields: {
    attendance_id:     'string:36 pk',
    employee_id:       'string:36 notnull',
    attendance_date:   'date notnull default:current_date',
    shift_code:        'string:20',
    check_in_at:       'timestamp',
    check_out_at:      'timestamp',
    check_in_source:   "string:20 notnull default:'fingerprint'",
    late_minutes:      'integer notnull default:0',
    work_hours:        'decimal:7,2 notnull default:0',
    overtime_hours:    'decimal:7,2 notnull default:0',
    attendance_status: "string:20 notnull default:'present'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  uniques: [
    ['employee_id', 'attendance_date']
  ],
  indexes: [
    'attendance_date',
    ['shift_code', 'attendance_date']
  ],
  checks: [
    { field: 'check_in_source', in: ['fingerprint', 'mobile', 'manual'] },
    { field: 'late_minutes', gte: 0 },
    { field: 'overtime_hours', gte: 0 },
    { field: 'attendance_status', in: ['present', 'late', 'absent', 'leave', 'sick', 'business_trip'] }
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
