module.exports = ({ defineModel }) => defineModel('department', {
  fields: {
    department_id:          'string:36 pk',
    department_code:        'string:20 unique notnull',
    department_name:        'string:100 notnull',
    cost_center_code:       'string:20 unique',
    parent_department_code: 'string:20',
    head_employee_code:     'string:20',
    is_active:              'boolean notnull default:true',
    created_at:             'timestamp notnull default:now()',
    created_by:             'string:70',
    updated_at:             'timestamp',
    updated_by:             'string:70'
  },
  indexes: [
    'department_name',
    'parent_department_code'
  ]
});
