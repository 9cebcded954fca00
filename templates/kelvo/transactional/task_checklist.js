module.exports = ({ defineModel }) => defineModel('task_checklist', {
  fields: {
    task_checklist_id: 'string:36 pk',
    task_id:           'string:36 notnull',
    sequence_no:       'integer notnull',
    checklist_item:    'string:255 notnull',
    is_done:           'boolean notnull default:false',
    done_at:           'timestamp',
    done_by:           'string:70',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  uniques: [
    ['task_id', 'sequence_no']
  ],
  indexes: [
    'done_at'
  ],
  checks: [
    { field: 'sequence_no', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'task',
      localKey: 'task_id',
      references: 'task_id',
      onDelete: 'cascade'
    }
  }
});
