module.exports = ({ defineModel }) => defineModel('document_type', {
  fields: {
    document_type_id:   'string:36 pk',
    document_type_code: 'string:20 unique notnull',
    document_type_name: 'string:100 notnull',
    module_code:        'string:20 notnull',
    source_table:       'string:50 notnull',
    prefix:             'string:10 unique notnull',
    number_format:      "string:50 notnull default:'{PREFIX}-{YYYY}{MM}-{NNNN}'",
    reset_period:       "string:20 notnull default:'monthly'",
    requires_approval:  'boolean notnull default:false',
    approval_levels:    'integer notnull default:0',
    is_active:          'boolean notnull default:true',
    created_at:         'timestamp notnull default:now()',
    created_by:         'string:70',
    updated_at:         'timestamp',
    updated_by:         'string:70'
  },
  indexes: [
    'module_code',
    'document_type_name'
  ],
  checks: [
    { field: 'module_code', in: ['sales', 'purchase', 'inventory', 'finance', 'hr', 'production', 'pos', 'asset', 'project', 'crm'] },
    { field: 'reset_period', in: ['never', 'yearly', 'monthly'] },
    { field: 'approval_levels', gte: 0 }
  ]
});
