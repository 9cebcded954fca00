module.exports = ({ defineModel }) => defineModel('visitors', {
  fields: {
    visitor_id:        'string:36 pk',
    visitor_code:      'string:20 unique notnull',
    full_name:         'string:100 notnull',
    gender:            'string:10',
    id_type:           "string:20 notnull default:'ktp'",
    id_number:         'string:20',
    phone:             'string:20',
    email:             'string:100',
    organization_name: 'string:100',
    is_blacklisted:    'boolean notnull default:false',
    blacklist_reason:  'string:500',
    is_active:         'boolean notnull default:true',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'full_name',
    'id_number',
    'organization_name',
    'phone'
  ],
  checks: [
    { field: 'gender', in: ['male', 'female'] },
    { field: 'id_type', in: ['ktp', 'sim', 'passport', 'kitas', 'other'] }
  ]
});
