module.exports = ({ defineModel }) => defineModel('email_template', {
  fields: {
    email_template_id: 'string:36 pk',
    template_code:     'string:20 notnull',
    language_code:     "string:10 notnull default:'id'",
    template_name:     'string:100 notnull',
    category:          "string:20 notnull default:'transactional'",
    subject:           'string:255 notnull',
    body_html:         'text notnull',
    body_text:         'text',
    placeholders:      'string:500',
    is_active:         'boolean notnull default:true',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  uniques: [
    ['template_code', 'language_code']
  ],
  indexes: [
    'language_code',
    'category'
  ],
  checks: [
    { field: 'category', in: ['transactional', 'notification', 'security', 'marketing'] }
  ]
});
