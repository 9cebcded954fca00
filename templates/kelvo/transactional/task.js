module.exports = ({ defineModel }) => defineModel('task', {
  fields: {
    task_id:              'string:36 pk',
    task_number:          'string:20 unique notnull',
    title:                'string:100 notnull',
    start_date:           'date',
    due_date:             'date',
    completed_at:         'timestamp',
    project_id:           'string:36 notnull',
    assignee_employee_id: 'string:36',
    priority:             "string:20 notnull default:'medium'",
    estimated_hours:      'decimal:7,2 notnull default:0',
    actual_hours:         'decimal:7,2 notnull default:0',
    status:               "string:20 notnull default:'todo'",
    description:          'text',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'due_date',
    'status',
    'priority'
  ],
  checks: [
    { field: 'priority', in: ['low', 'medium', 'high', 'urgent'] },
    { field: 'estimated_hours', gte: 0 },
    { field: 'actual_hours', gte: 0 },
    { field: 'status', in: ['todo', 'in_progress', 'review', 'done', 'cancelled'] }
  ],
  relations: {
    project: {
      type: 'belongsTo',
      target: 'project',
      localKey: 'project_id',
      references: 'project_id',
      onDelete: 'restrict'
    },
    assignee_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'assignee_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
