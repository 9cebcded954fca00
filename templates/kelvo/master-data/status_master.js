module.exports = ({ defineModel }) => defineModel('status_master', {
  fields: {
    status_master_id: 'string:36 pk',
    module_code:      'string:20 notnull',
    status_code:      'string:20 notnull',
    status_name:      'string:50 notnull',
    status_group:     "string:20 notnull default:'draft'",
    sequence_no:      'integer notnull default:1',
    color_hex:        'string:7',
    is_initial:       'boolean notnull default:false',
    is_editable:      'boolean notnull default:false',
    is_active:        'boolean notnull default:true',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  uniques: [
    ['module_code', 'status_code']
  ],
  indexes: [
    'status_code',
    'status_group'
  ],
  checks: [
    { field: 'status_group', in: ['draft', 'in_progress', 'completed', 'closed'] },
    { field: 'sequence_no', gt: 0 }
  ]
});
