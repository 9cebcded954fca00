module.exports = ({ defineModel }) => defineModel('asset_assignment', {
  fields: {
    asset_assignment_id:  'string:36 pk',
    assignment_number:    'string:20 unique notnull',
    assigned_date:        'date notnull default:current_date',
    expected_return_date: 'date',
    returned_date:        'date',
    asset_id:             'string:36 notnull',
    employee_id:          'string:36 notnull',
    condition_on_assign:  "string:20 notnull default:'good'",
    condition_on_return:  'string:20',
    status:               "string:20 notnull default:'assigned'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'assigned_date',
    'status',
    'expected_return_date'
  ],
  checks: [
    { field: 'condition_on_assign', in: ['new', 'good', 'fair', 'poor', 'damaged'] },
    { field: 'condition_on_return', in: ['new', 'good', 'fair', 'poor', 'damaged'] },
    { field: 'status', in: ['assigned', 'returned', 'lost'] }
  ],
  relations: {
    asset: {
      type: 'belongsTo',
      target: 'asset',
      localKey: 'asset_id',
      references: 'asset_id',
      onDelete: 'restrict'
    },
    employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
