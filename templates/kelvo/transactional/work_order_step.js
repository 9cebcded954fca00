module.exports = ({ defineModel }) => defineModel('work_order_step', {
  fields: {
    work_order_step_id: 'string:36 pk',
    work_order_id:      'string:36 notnull',
    step_no:            'integer notnull',
    operation_name:     'string:100 notnull',
    work_center_code:   'string:20',
    planned_minutes:    'integer notnull default:0',
    actual_minutes:     'integer notnull default:0',
    step_status:        "string:20 notnull default:'pending'",
    completed_at:       'timestamp',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  uniques: [
    ['work_order_id', 'step_no']
  ],
  indexes: [
    'work_center_code'
  ],
  checks: [
    { field: 'step_no', gt: 0 },
    { field: 'planned_minutes', gte: 0 },
    { field: 'actual_minutes', gte: 0 },
    { field: 'step_status', in: ['pending', 'in_progress', 'done', 'skipped'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'work_order',
      localKey: 'work_order_id',
      references: 'work_order_id',
      onDelete: 'cascade'
    }
  }
});
