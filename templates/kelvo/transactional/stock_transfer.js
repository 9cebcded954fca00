module.exports = ({ defineModel }) => defineModel('stock_transfer', {
  fields: {
    stock_transfer_id: 'string:36 pk',
    transfer_number:   'string:20 unique notnull',
    transfer_date:     'date notnull default:current_date',
    warehouse_from_id: 'string:36 notnull',
    warehouse_to_id:   'string:36 notnull',
    vehicle_number:    'string:20',
    shipped_at:        'timestamp',
    received_at:       'timestamp',
    received_by:       'string:70',
    status:            "string:20 notnull default:'draft'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'transfer_date',
    'status'
  ],
  checks: [
    { field: 'status', in: ['draft', 'in_transit', 'received', 'cancelled'] }
  ],
  relations: {
    warehouse_from: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_from_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    },
    warehouse_to: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_to_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
