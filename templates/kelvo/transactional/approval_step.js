module.exports = ({ defineModel }) => defineModel('approval_step', {
  fields: {
    approval_step_id:         'string:36 pk',
    approval_request_id:      'string:36 notnull',
    level_no:                 'integer notnull',
    approver_role:            'string:50 notnull',
    approver_department_code: 'string:20',
    approver_employee_id:     'string:36',
    status:                   "string:20 notnull default:'waiting'",
    due_at:                   'timestamp',
    acted_at:                 'timestamp',
    comments:                 'string:500',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['approval_request_id', 'level_no']
  ],
  indexes: [
    ['status', 'due_at'],
    ['approver_role', 'approver_department_code']
  ],
  checks: [
    { field: 'level_no', gt: 0 },
    { field: 'status', in: ['waiting', 'pending', 'approved', 'rejected', 'skipped'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'approval_request',
      localKey: 'approval_request_id',
      references: 'approval_request_id',
      onDelete: 'cascade'
    },
    approver_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'approver_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
