module.exports = ({ defineModel }) => defineModel('employee', {
  fields: {
    employee_id:         'string:36 pk',
    employee_code:       'string:20 unique notnull',
    full_name:           'string:100 notnull',
    nik:                 'string:20 unique',
    npwp:                'string:20',
    gender:              'string:10 notnull',
    birth_date:          'date',
    religion_code:       'string:20',
    marital_status:      "string:20 notnull default:'single'",
    dependents_count:    'integer notnull default:0',
    phone:               'string:20',
    email:               'string:100',
    branch_code:         'string:20 notnull',
    department_code:     'string:20 notnull',
    job_title_code:      'string:20 notnull',
    employment_status:   "string:20 notnull default:'probation'",
    join_date:           'date notnull',
    end_date:            'date',
    basic_salary:        'decimal:15,2 notnull default:0',
    bank_code:           'string:20',
    bank_account_number: 'string:20',
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'full_name',
    'branch_code',
    'department_code',
    'job_title_code',
    'employment_status'
  ],
  checks: [
    { field: 'gender', in: ['male', 'female'] },
    { field: 'marital_status', in: ['single', 'married', 'divorced', 'widowed'] },
    { field: 'employment_status', in: ['probation', 'contract', 'permanent', 'intern', 'resigned', 'terminated'] },
    { field: 'basic_salary', gte: 0 }
  ]
});
