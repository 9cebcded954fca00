module.exports = ({ defineModel }) => defineModel('petty_cash', {
  fields: {
    petty_cash_id:         'string:36 pk',
    petty_cash_number:     'string:20 unique notnull',
    transaction_date:      'date notnull default:current_date',
    period_start:          'date notnull',
    custodian_employee_id: 'string:36 notnull',
    float_amount:          'decimal:15,2 notnull',
    total_expense:         'decimal:15,2 notnull default:0',
    cash_on_hand:          'decimal:15,2 notnull default:0',
    replenish_amount:      'decimal:15,2 notnull default:0',
    status:                "string:20 notnull default:'draft'",
    notes:                 'string:255',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'transaction_date',
    'period_start',
    'status'
  ],
  checks: [
    { field: 'float_amount', gt: 0 },
    { field: 'total_expense', gte: 0 },
    { field: 'cash_on_hand', gte: 0 },
    { field: 'status', in: ['draft', 'approved', 'settled', 'cancelled'] }
  ],
  relations: {
    custodian_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'custodian_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
