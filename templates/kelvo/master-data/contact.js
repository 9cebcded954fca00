module.exports = ({ defineModel }) => defineModel('contact', {
  fields: {
    contact_id:   'string:36 pk',
    contact_code: 'string:20 unique notnull',
    partner_type: 'string:20 notnull',
    partner_code: 'string:20 notnull',
    full_name:    'string:100 notnull',
    job_position: 'string:50',
    contact_role: "string:20 notnull default:'other'",
    phone:        'string:20',
    mobile_phone: 'string:20',
    email:        'string:100',
    is_primary:   'boolean notnull default:false',
    is_active:    'boolean notnull default:true',
    created_at:   'timestamp notnull default:now()',
    created_by:   'string:70',
    updated_at:   'timestamp',
    updated_by:   'string:70'
  },
  indexes: [
    ['partner_type', 'partner_code'],
    'full_name',
    'email',
    'mobile_phone'
  ],
  checks: [
    { field: 'partner_type', in: ['customer', 'supplier'] },
    { field: 'contact_role', in: ['purchasing', 'finance', 'sales', 'technical', 'management', 'other'] }
  ]
});
