module.exports = ({ defineModel }) => defineModel('quality_check_item', {
  fields: {
    quality_check_item_id: 'string:36 pk',
    quality_check_id:      'string:36 notnull',
    line_no:               'integer notnull',
    parameter_name:        'string:100 notnull',
    standard_value:        'string:100',
    measured_value:        'string:50',
    result:                "string:20 notnull default:'pending'",
    notes:                 'string:255',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  uniques: [
    ['quality_check_id', 'line_no']
  ],
  indexes: [
    'parameter_name'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'result', in: ['pending', 'pass', 'fail'] }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'quality_check',
      localKey: 'quality_check_id',
      references: 'quality_check_id',
      onDelete: 'cascade'
    }
  }
});
