module.exports = ({ defineModel }) => defineModel('activity_log', {
  fields: {
    activity_log_id: 'string:36 pk',
    activity_type:   'string:20 notnull',
    module_name:     'string:50 notnull',
    page_url:        'string:255',
    record_label:    'string:50',
    description:     'string:255',
    row_count:       'integer',
    session_id:      'string:36',
    ip_address:      'string:45',
    created_at:      'timestamp notnull default:now()',
    created_by:      'string:70'
  },
  indexes: [
    ['created_by', 'created_at'],
    ['module_name', 'activity_type'],
    'session_id',
    'created_at'
  ],
  checks: [
    { field: 'activity_type', in: ['view', 'create', 'update', 'delete', 'export', 'print'] }
  ]
});
