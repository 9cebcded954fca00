module.exports = ({ defineModel }) => defineModel('system_config', {
  fields: {
    system_config_id: 'string:36 pk',
    environment:      'string:20 notnull',
    config_key:       'string:100 notnull',
    config_value:     'text',
    value_type:       "string:20 notnull default:'string'",
    is_secret:        'boolean notnull default:false',
    description:      'string:255',
    is_active:        'boolean notnull default:true',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  uniques: [
    ['environment', 'config_key']
  ],
  indexes: [
    'config_key',
    'updated_at'
  ],
  checks: [
    { field: 'environment', in: ['development', 'staging', 'production'] },
    { field: 'value_type', in: ['string', 'integer', 'decimal', 'boolean', 'json'] }
  ]
});
