module.exports = ({ defineModel }) => defineModel('feature_flag', {
  fields: {
    feature_flag_id: 'string:36 pk',
    flag_key:        'string:100 unique notnull',
    flag_name:       'string:100 notnull',
    flag_type:       "string:20 notnull default:'release'",
    release_stage:   "string:20 notnull default:'development'",
    is_enabled:      'boolean notnull default:false',
    rollout_percent: 'integer notnull default:0',
    remove_after:    'date',
    created_at:      'timestamp notnull default:now()',
    created_by:      'string:70',
    updated_at:      'timestamp',
    updated_by:      'string:70'
  },
  indexes: [
    'release_stage',
    'remove_after'
  ],
  checks: [
    { field: 'flag_type', in: ['release', 'experiment', 'ops', 'permission'] },
    { field: 'release_stage', in: ['development', 'staging', 'production'] },
    { field: 'rollout_percent', gte: 0, lte: 100 }
  ]
});
