module.exports = ({ defineModel }) => defineModel('production_order', {
  fields: {
    production_order_id:  'string:36 pk',
    production_number:    'string:20 unique notnull',
    bill_of_materials_id: 'string:36 notnull',
    warehouse_id:         'string:36 notnull',
    planned_start_date:   'date notnull default:current_date',
    planned_end_date:     'date notnull',
    actual_start_date:    'date',
    actual_end_date:      'date',
    planned_quantity:     'decimal:15,2 notnull',
    produced_quantity:    'decimal:15,2 notnull default:0',
    rejected_quantity:    'decimal:15,2 notnull default:0',
    status:               "string:20 notnull default:'draft'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'planned_start_date',
    'planned_end_date',
    'status'
  ],
  checks: [
    { field: 'planned_quantity', gt: 0 },
    { field: 'produced_quantity', gte: 0 },
    { field: 'rejected_quantity', gte: 0 },
    { field: 'status', in: ['draft', 'released', 'in_progress', 'completed', 'cancelled'] }
  ],
  relations: {
    bill_of_materials: {
      type: 'belongsTo',
      target: 'bill_of_materials',
      localKey: 'bill_of_materials_id',
      references: 'bill_of_materials_id',
      onDelete: 'restrict'
    },
    warehouse: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
