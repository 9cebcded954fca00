module.exports = ({ defineModel }) => defineModel('timesheet_item', {
  fields: {
    timesheet_item_id: 'string:36 pk',
    timesheet_id:      'string:36 notnull',
    line_no:           'integer notnull',
    work_date:         'date notnull',
    project_id:        'string:36 notnull',
    task_id:           'string:36',
    hours:             'decimal:7,2 notnull',
    is_billable:       'boolean notnull default:true',
    description:       'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  uniques: [
    ['timesheet_id', 'line_no']
  ],
  indexes: [
    'work_date'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'hours', gte: 0, lte: 24 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'timesheet',
      localKey: 'timesheet_id',
      references: 'timesheet_id',
      onDelete: 'cascade'
    },
    project: {
      type: 'belongsTo',
      target: 'project',
      localKey: 'project_id',
      references: 'project_id',
      onDelete: 'restrict'
    },
    task: {
      type: 'belongsTo',
      target: 'task',
      localKey: 'task_id',
      references: 'task_id',
      onDelete: 'restrict'
    }
  }
});
