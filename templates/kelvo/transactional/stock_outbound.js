module.exports = ({ defineModel }) => defineModel('stock_outbound', {
  fields: {
    stock_outbound_id: 'string:36 pk',
    outbound_number:   'string:20 unique notnull',
    outbound_date:     'date notnull default:current_date',
    warehouse_id:      'string:36 notnull',
    outbound_type:     'string:20 notnull',
    reference_number:  'string:50',
    issued_to:         'string:100',
    posted_at:         'timestamp',
    status:            "string:20 notnull default:'draft'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'outbound_date',
    'status',
    'outbound_type',
    'reference_number'
  ],
  checks: [
    { field: 'outbound_type', in: ['internal_use', 'sample_out', 'disposal', 'consignment_out', 'donation', 'other'] },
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
