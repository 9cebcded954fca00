module.exports = ({ defineModel }) => defineModel('payroll', {
  fields: {
    payroll_id:          'string:36 pk',
    payroll_number:      'string:20 unique notnull',
    fiscal_period_id:    'string:36 notnull',
    payment_date:        'date notnull default:current_date',
    total_gross:         'decimal:15,2 notnull default:0',
    total_deductions:    'decimal:15,2 notnull default:0',
    total_net:           'decimal:15,2 notnull default:0',
    total_employer_bpjs: 'decimal:15,2 notnull default:0',
    status:              "string:20 notnull default:'draft'",
    approved_by:         'string:70',
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'payment_date',
    'status'
  ],
  checks: [
    { field: 'total_net', gte: 0 },
    { field: 'status', in: ['draft', 'calculated', 'approved', 'paid', 'cancelled'] }
  ],
  relations: {
    fiscal_period: {
      type: 'belongsTo',
      target: 'fiscal_period',
      localKey: 'fiscal_period_id',
      references: 'fiscal_period_id',
      onDelete: 'restrict'
    }
  }
});
