module.exports = ({ defineModel }) => defineModel('reservation', {
  fields: {
    reservation_id:     'string:36 pk',
    reservation_number: 'string:20 unique notnull',
    reservation_date:   'date notnull default:current_date',
    check_in_date:      'date notnull',
    check_out_date:     'date notnull',
    arrival_time:       'time',
    customer_id:        'string:36 notnull',
    booking_channel:    'string:20 notnull',
    guest_count:        'integer notnull default:1',
    total_amount:       'decimal:15,2 notnull default:0',
    deposit_amount:     'decimal:15,2 notnull default:0',
    status:             "string:20 notnull default:'pending'",
    cancel_reason:      'string:500',
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'reservation_date',
    'check_in_date',
    'check_out_date',
    'status'
  ],
  checks: [
    { field: 'booking_channel', in: ['walk_in', 'phone', 'email', 'website', 'ota'] },
    { field: 'guest_count', gt: 0 },
    { field: 'deposit_amount', gte: 0 },
    { field: 'status', in: ['pending', 'confirmed', 'checked_in', 'checked_out', 'cancelled', 'no_show'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    }
  }
});
