module.exports = ({ defineModel }) => defineModel('project', {
  fields: {
    project_id:          'string:36 pk',
    project_code:        'string:20 unique notnull',
    project_name:        'string:100 notnull',
    start_date:          'date notnull',
    end_date:            'date',
    customer_id:         'string:36 notnull',
    manager_employee_id: 'string:36',
    billing_type:        "string:20 notnull default:'fixed_price'",
    contract_amount:     'decimal:15,2 notnull default:0',
    budget_amount:       'decimal:15,2 notnull default:0',
    actual_cost:         'decimal:15,2 notnull default:0',
    progress_percent:    'decimal:5,2 notnull default:0',
    status:              "string:20 notnull default:'planning'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'project_name',
    'start_date',
    'end_date',
    'status'
  ],
  checks: [
    { field: 'billing_type', in: ['fixed_price', 'time_material', 'retainer'] },
    { field: 'contract_amount', gte: 0 },
    { field: 'budget_amount', gte: 0 },
    { field: 'progress_percent', gte: 0, lte: 100 },
    { field: 'status', in: ['planning', 'active', 'on_hold', 'completed', 'cancelled'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    manager_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'manager_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
