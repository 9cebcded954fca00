module.exports = ({ defineModel }) => defineModel('role', {
  fields: {
    role_id:        'string:36 pk',
    role_code:      'string:20 unique notnull',
    role_name:      'string:100 notnull',
    description:    'string:255',
    is_system_role: 'boolean notnull default:false',
    requires_mfa:   'boolean notnull default:false',
    is_active:      'boolean notnull default:true',
    created_at:     'timestamp notnull default:now()',
    created_by:     'string:70',
    updated_at:     'timestamp',
    updated_by:     'string:70'
  },
  indexes: [
    'role_name'
  ]
});
