module.exports = ({ defineModel }) => defineModel('user_account', {
  fields: {
    user_account_id:      'string:36 pk',
    username:             'string:50 unique notnull',
    email:                'string:100 unique notnull',
    full_name:            'string:100 notnull',
    password_hash:        'string:255',
    auth_provider:        "string:20 notnull default:'local'",
    role_code:            'string:20 notnull',
    employee_code:        'string:20',
    failed_login_count:   'integer notnull default:0',
    locked_until:         'timestamp',
    last_login_at:        'timestamp',
    must_change_password: 'boolean notnull default:true',
    is_active:            'boolean notnull default:true',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'full_name',
    'role_code',
    'employee_code',
    'last_login_at'
  ],
  checks: [
    { field: 'auth_provider', in: ['local', 'google', 'microsoft', 'ldap'] },
    { field: 'failed_login_count', gte: 0 }
  ]
});
