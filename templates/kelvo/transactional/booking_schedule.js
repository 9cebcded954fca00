module.exports = ({ defineModel }) => defineModel('booking_schedule', {
  fields: {
    booking_schedule_id: 'string:36 pk',
    booking_number:      'string:20 unique notnull',
    booking_date:        'date notnull',
    start_time:          'time notnull',
    end_time:            'time notnull',
    resource_code:       'string:20 notnull',
    resource_type:       'string:20 notnull',
    customer_id:         'string:36',
    attendee_count:      'integer notnull default:1',
    total_amount:        'decimal:15,2 notnull default:0',
    status:              "string:20 notnull default:'tentative'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    ['resource_code', 'booking_date'],
    'booking_date',
    'status',
    ['resource_type', 'booking_date']
  ],
  checks: [
    { field: 'resource_type', in: ['meeting_room', 'desk', 'court', 'studio', 'hall'] },
    { field: 'attendee_count', gt: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'status', in: ['tentative', 'confirmed', 'completed', 'cancelled'] }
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
