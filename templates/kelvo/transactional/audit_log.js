module.exports = ({ defineModel }) => defineModel('audit_log', {
  fields: {
    audit_log_id:    'string:36 pk',
    table_name:      'string:50 notnull',
    record_id:       'string:36 notnull',
    record_label:    'string:50',
    action:          'string:20 notnull',
    old_values:      'json',
    new_values:      'json',
    changed_columns: 'string:255',
    transaction_id:  'string:36',
    ip_address:      'string:45',
    created_at:      'timestamp notnull default:now()',
    created_by:      'string:70'
  },
  indexes: [
    ['table_name', 'record_id'],
    'transaction_id',
    'created_at',
    'created_by'
  ],
  checks: [
    { field: 'action', in: ['insert', 'update', 'delete'] }
  ]
});
