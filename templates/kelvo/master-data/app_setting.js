module.exports = ({ defineModel }) => defineModel('app_setting', {
  fields: {
    app_setting_id: 'string:36 pk',
    setting_key:    'string:100 unique notnull',
    module_code:    'string:20 notnull',
    setting_value:  'text',
    value_type:     "string:20 notnull default:'string'",
    default_value:  'string:500',
    description:    'string:255',
    is_editable:    'boolean notnull default:true',
    is_active:      'boolean notnull default:true',
    created_at:     'timestamp notnull default:now()',
    created_by:     'string:70',
    updated_at:     'timestamp',
    updated_by:     'string:70'
  },
  indexes: [
    'module_code'
  ],
  checks: [
    { field: 'value_type', in: ['string', 'integer', 'decimal', 'boolean', 'json'] }
  ]
});
