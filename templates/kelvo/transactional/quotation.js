module.exports = ({ defineModel }) => defineModel('quotation', {
  fields: {
    quotation_id:      'string:36 pk',
    quotation_number:  'string:20 unique notnull',
    quotation_date:    'date notnull default:current_date',
    valid_until:       'date notnull',
    customer_id:       'string:36 notnull',
    sales_employee_id: 'string:36',
    currency_code:     "string:10 notnull default:'IDR'",
    exchange_rate:     'decimal:15,4 notnull default:1',
    payment_term_days: 'integer notnull default:30',
    subtotal:          'decimal:15,2 notnull default:0',
    discount_amount:   'decimal:15,2 notnull default:0',
    tax_amount:        'decimal:15,2 notnull default:0',
    total_amount:      'decimal:15,2 notnull default:0',
    status:            "string:20 notnull default:'draft'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'quotation_date',
    'valid_until',
    'status'
  ],
  checks: [
    { field: 'exchange_rate', gt: 0 },
    { field: 'payment_term_days', gte: 0 },
    { field: 'total_amount', gte: 0 },
    { field: 'status', in: ['draft', 'sent', 'accepted', 'rejected', 'expired'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    sales_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'sales_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
