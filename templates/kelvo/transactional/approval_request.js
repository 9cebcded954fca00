module.exports = ({ defineModel }) => defineModel('approval_request', {
  fields: {
    approval_request_id:   'string:36 pk',
    request_number:        'string:20 unique notnull',
    request_date:          'date notnull default:current_date',
    requester_employee_id: 'string:36 notnull',
    document_type_id:      'string:36 notnull',
    document_id:           'string:36 notnull',
    document_number:       'string:20 notnull',
    amount:                'decimal:15,2 notnull default:0',
    total_levels:          'integer notnull default:1',
    current_level:         'integer notnull default:1',
    subject:               'string:255',
    status:                "string:20 notnull default:'pending'",
    completed_at:          'timestamp',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'request_date',
    'document_id',
    'document_number',
    'status'
  ],
  checks: [
    { field: 'total_levels', gt: 0 },
    { field: 'current_level', gt: 0 },
    { field: 'status', in: ['pending', 'approved', 'rejected', 'cancelled'] }
  ],
  relations: {
    requester_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'requester_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    },
    document_type: {
      type: 'belongsTo',
      target: 'document_type',
      localKey: 'document_type_id',
      references: 'document_type_id',
      onDelete: 'restrict'
    }
  }
});
