module.exports = ({ defineModel }) => defineModel('payroll_item', {
  fields: {
    payroll_item_id:          'string:36 pk',
    payroll_id:               'string:36 notnull',
    employee_id:              'string:36 notnull',
    working_days:             'integer notnull default:0',
    basic_salary:             'decimal:15,2 notnull default:0',
    allowance_amount:         'decimal:15,2 notnull default:0',
    overtime_amount:          'decimal:15,2 notnull default:0',
    gross_salary:             'decimal:15,2 notnull default:0',
    jht_jp_employee_amount:   'decimal:15,2 notnull default:0',
    bpjs_kes_employee_amount: 'decimal:15,2 notnull default:0',
    jht_jp_employer_amount:   'decimal:15,2 notnull default:0',
    jkk_jkm_employer_amount:  'decimal:15,2 notnull default:0',
    bpjs_kes_employer_amount: 'decimal:15,2 notnull default:0',
    pph21_base_amount:        'decimal:15,2 notnull default:0',
    pph21_rate:               'decimal:5,2 notnull default:0',
    pph21_amount:             'decimal:15,2 notnull default:0',
    other_deduction_amount:   'decimal:15,2 notnull default:0',
    total_deductions:         'decimal:15,2 notnull default:0',
    net_salary:               'decimal:15,2 notnull default:0',
    bank_code:                'string:20',
    bank_account_number:      'string:50',
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['payroll_id', 'employee_id']
  ],
  indexes: [
    'bank_code'
  ],
  checks: [
    { field: 'working_days', gte: 0 },
    { field: 'basic_salary', gte: 0 },
    { field: 'pph21_rate', gte: 0, lte: 100 },
    { field: 'pph21_amount', gte: 0 },
    { field: 'net_salary', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'payroll',
      localKey: 'payroll_id',
      references: 'payroll_id',
      onDelete: 'cascade'
    },
    employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
