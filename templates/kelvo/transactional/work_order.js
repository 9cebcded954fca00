module.exports = ({ defineModel }) => defineModel('work_order', {
  fields: {
    work_order_id:        'string:36 pk',
    work_order_number:    'string:20 unique notnull',
    production_order_id:  'string:36 notnull',
    assigned_employee_id: 'string:36',
    scheduled_date:       'date notnull default:current_date',
    started_at:           'timestamp',
    completed_at:         'timestamp',
    planned_quantity:     'decimal:15,2 notnull',
    completed_quantity:   'decimal:15,2 notnull default:0',
    priority:             "string:20 notnull default:'normal'",
    status:               "string:20 notnull default:'open'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'scheduled_date',
    'status'
  ],
  checks: [
    { field: 'planned_quantity', gt: 0 },
    { field: 'completed_quantity', gte: 0 },
    { field: 'priority', in: ['low', 'normal', 'high', 'urgent'] },
    { field: 'status', in: ['open', 'in_progress', 'on_hold', 'completed', 'cancelled'] }
  ],
  relations: {
    production_order: {
      type: 'belongsTo',
      target: 'production_order',
      localKey: 'production_order_id',
      references: 'production_order_id',
      onDelete: 'restrict'
    },
    assigned_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'assigned_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
