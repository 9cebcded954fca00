module.exports = ({ defineModel }) => defineModel('service_ticket', {
  fields: {
    service_ticket_id:    'string:36 pk',
    ticket_number:        'string:20 unique notnull',
    opened_at:            'timestamp notnull default:current_timestamp',
    customer_id:          'string:36 notnull',
    assigned_employee_id: 'string:36',
    ticket_type:          "string:20 notnull default:'incident'",
    priority:             "string:20 notnull default:'medium'",
    subject:              'string:100 notnull',
    description:          'text',
    response_due_at:      'timestamp notnull',
    resolution_due_at:    'timestamp notnull',
    first_response_at:    'timestamp',
    resolved_at:          'timestamp',
    resolution:           'text',
    status:               "string:20 notnull default:'open'",
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'opened_at',
    ['status', 'resolution_due_at'],
    'priority',
    'ticket_type'
  ],
  checks: [
    { field: 'ticket_type', in: ['incident', 'request', 'question'] },
    { field: 'priority', in: ['low', 'medium', 'high', 'critical'] },
    { field: 'status', in: ['open', 'in_progress', 'pending_customer', 'resolved', 'closed'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    assigned_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'assigned_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
