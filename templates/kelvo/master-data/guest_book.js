module.exports = ({ defineModel }) => defineModel('guest_book', {
  fields: {
    guest_book_id:      'string:36 pk',
    visit_number:       'string:20 unique notnull',
    visit_date:         'date notnull default:current_date',
    visitor_id:         'string:36 notnull',
    host_employee_code: 'string:20',
    purpose:            'string:255 notnull',
    guest_count:        'integer notnull default:1',
    check_in_at:        'timestamp',
    check_out_at:       'timestamp',
    badge_number:       'string:20',
    status:             "string:20 notnull default:'registered'",
    notes:              'string:255',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'visit_date',
    'host_employee_code',
    'status'
  ],
  checks: [
    { field: 'guest_count', gt: 0 },
    { field: 'status', in: ['registered', 'checked_in', 'checked_out', 'cancelled'] }
  ],
  relations: {
    visitor: {
      type: 'belongsTo',
      target: 'visitors',
      localKey: 'visitor_id',
      references: 'visitor_id',
      onDelete: 'restrict'
    }
  }
});
