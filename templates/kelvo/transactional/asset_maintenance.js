module.exports = ({ defineModel }) => defineModel('asset_maintenance', {
  fields: {
    asset_maintenance_id: 'string:36 pk',
    maintenance_number:   'string:20 unique notnull',
    scheduled_date:       'date notnull default:current_date',
    completed_date:       'date',
    next_service_date:    'date',
    asset_id:             'string:36 notnull',
    supplier_id:          'string:36',
    maintenance_type:     'string:20 notnull',
    meter_reading:        'decimal:15,2',
    problem_description:  'string:255',
    work_performed:       'string:255',
    total_cost:           'decimal:15,2 notnull default:0',
    status:               "string:20 notnull default:'scheduled'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'scheduled_date',
    'status',
    'maintenance_type',
    'next_service_date'
  ],
  checks: [
    { field: 'maintenance_type', in: ['preventive', 'corrective', 'inspection', 'calibration'] },
    { field: 'total_cost', gte: 0 },
    { field: 'status', in: ['scheduled', 'in_progress', 'completed', 'cancelled'] }
  ],
  relations: {
    asset: {
      type: 'belongsTo',
      target: 'asset',
      localKey: 'asset_id',
      references: 'asset_id',
      onDelete: 'restrict'
    },
    supplier: {
      type: 'belongsTo',
      target: 'supplier',
      localKey: 'supplier_id',
      references: 'supplier_id',
      onDelete: 'restrict'
    }
  }
});
