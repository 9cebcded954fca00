module.exports = ({ defineModel }) => defineModel('expense_claim', {
  fields: {
    expense_claim_id: 'string:36 pk',
    claim_number:     'string:20 unique notnull',
    claim_date:       'date notnull default:current_date',
    employee_id:      'string:36 notnull',
    purpose:          'string:255 notnull',
    currency_code:    "string:10 notnull default:'IDR'",
    exchange_rate:    'decimal:15,4 notnull default:1',
    total_amount:     'decimal:15,2 notnull default:0',
    approved_amount:  'decimal:15,2 notnull default:0',
    status:           "string:20 notnull default:'draft'",
    approved_by:      'string:70',
    payment_number:   'string:20',
    notes:            'string:255',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  indexes: [
    'claim_date',
    'status',
    'payment_number'
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'approved_amount', gte: 0 },
    { field: 'status', in: ['draft', 'submitted', 'approved', 'rejected', 'paid'] }
  ],
  relations: {
    employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
