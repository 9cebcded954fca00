module.exports = ({ defineModel }) => defineModel('stock_inbound', {
  fields: {
    stock_inbound_id: 'string:36 pk',
    inbound_number:   'string:20 unique notnull',
    inbound_date:     'date notnull default:current_date',
    warehouse_id:     'string:36 notnull',
    inbound_type:     'string:20 notnull',
    reference_number: 'string:50',
    received_from:    'string:100',
    posted_at:        'timestamp',
    status:           "string:20 notnull default:'draft'",
    notes:            'string:255',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    'inbound_date',
    'status',
    'inbound_type',
    'reference_number'
  ],
  checks: [
    { field: 'inbound_type', in: ['initial_balance', 'production_output', 'consignment_in', 'sample_in', 'internal_return', 'other'] },
    { field: 'status', in: ['draft', 'posted', 'cancelled'] }
  ],
  relations: {
    warehouse: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
