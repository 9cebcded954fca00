module.exports = ({ defineModel }) => defineModel('holiday', {
  fields: {
    holiday_id:        'string:36 pk',
    holiday_date:      'date notnull',
    holiday_name:      'string:100 notnull',
    holiday_type:      "string:20 notnull default:'national'",
    is_leave_deducted: 'boolean notnull default:false',
    is_active:         'boolean notnull default:true',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'holiday_date',
    'holiday_type'
  ],
  checks: [
    { field: 'holiday_type', in: ['national', 'collective_leave', 'company'] }
  ]
});
