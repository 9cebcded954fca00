module.exports = ({ defineModel }) => defineModel('job_title', {
  fields: {
    job_title_id:    'string:36 pk',
    job_title_code:  'string:20 unique notnull',
    job_title_name:  'string:100 notnull',
    job_level:       'string:20 notnull',
    grade:           'integer notnull default:1',
    department_code: 'string:20',
    min_salary:      'decimal:15,2 notnull default:0',
    max_salary:      'decimal:15,2 notnull default:0',
    is_active:       'boolean notnull default:true',
    created_at:      'timestamp notnull default:now()',
    created_by:      'string:70',
    updated_at:      'timestamp',
    updated_by:      'string:70'
  },
  indexes: [
    'job_title_name',
    ['job_level', 'grade'],
    'department_code'
  ],
  checks: [
    { field: 'job_level', in: ['operator', 'staff', 'supervisor', 'manager', 'director'] },
    { field: 'grade', gte: 1, lte: 20 },
    { field: 'min_salary', gte: 0 },
    { field: 'max_salary', gte: 0 }
  ]
});
