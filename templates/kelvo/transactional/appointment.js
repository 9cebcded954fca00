module.exports = ({ defineModel }) => defineModel('appointment', {
  fields: {
    appointment_id:     'string:36 pk',
    appointment_number: 'string:20 unique notnull',
    appointment_at:     'timestamp notnull',
    duration_minutes:   'integer notnull default:30',
    customer_id:        'string:36 notnull',
    staff_employee_id:  'string:36',
    service_name:       'string:100 notnull',
    room_code:          'string:20',
    booking_channel:    'string:20 notnull',
    reminder_sent_at:   'timestamp',
    status:             "string:20 notnull default:'scheduled'",
    cancel_reason:      'string:500',
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'appointment_at',
    'status',
    ['room_code', 'appointment_at']
  ],
  checks: [
    { field: 'duration_minutes', gt: 0 },
    { field: 'booking_channel', in: ['walk_in', 'phone', 'whatsapp', 'website'] },
    { field: 'status', in: ['scheduled', 'confirmed', 'completed', 'cancelled', 'no_show'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    staff_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'staff_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
