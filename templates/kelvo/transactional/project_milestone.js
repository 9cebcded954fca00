module.exports = ({ defineModel }) => defineModel('project_milestone', {
  fields: {
    project_milestone_id: 'string:36 pk',
    project_id:           'string:36 notnull',
    sequence_no:          'integer notnull',
    milestone_name:       'string:100 notnull',
    due_date:             'date notnull',
    completed_date:       'date',
    weight_percent:       'decimal:5,2 notnull default:0',
    billing_amount:       'decimal:15,2 notnull default:0',
    status:               "string:20 notnull default:'pending'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  uniques: [
    ['project_id', 'sequence_no']
  ],
  indexes: [
    'due_date'
  ],
  checks: [
    { field: 'sequence_no', gt: 0 },
    { field: 'weight_percent', gte: 0, lte: 100 },
    { field: 'billing_amount', gte: 0 },
    { field: 'status', in: ['pending', 'in_progress', 'completed', 'cancelled'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'project',
      localKey: 'project_id',
      references: 'project_id',
      onDelete: 'cascade'
    }
  }
});
