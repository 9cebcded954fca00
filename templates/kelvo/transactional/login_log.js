module.exports = ({ defineModel }) => defineModel('login_log', {
  fields: {
    login_log_id:   'string:36 pk',
    username:       'string:50 notnull',
    login_status:   'string:20 notnull',
    failure_reason: 'string:100',
    session_id:     'string:36',
    ip_address:     'string:45 notnull',
    user_agent:     'string:255',
    created_at:     'timestamp notnull default:now()',
    created_by:     'string:70'
  },
  indexes: [
    ['username', 'created_at'],
    ['ip_address', 'created_at'],
    'session_id',
    'created_at'
  ],
  checks: [
    { field: 'login_status', in: ['success', 'failed', 'locked', 'logout'] }
  ]
});
