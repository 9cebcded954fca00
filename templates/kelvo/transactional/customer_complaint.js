module.exports = ({ defineModel }) => defineModel('customer_complaint', {
  fields: {
    customer_complaint_id: 'string:36 pk',
    complaint_number:      'string:20 unique notnull',
    complaint_date:        'date notnull default:current_date',
    customer_id:           'string:36 notnull',
    sales_invoice_id:      'string:36',
    assigned_employee_id:  'string:36',
    complaint_type:        'string:20 notnull',
    priority:              "string:20 notnull default:'medium'",
    subject:               'string:100 notnull',
    description:           'text notnull',
    due_date:              'date notnull',
    resolved_at:           'timestamp',
    status:                "string:20 notnull default:'open'",
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'complaint_date',
    ['status', 'due_date'],
    'complaint_type'
  ],
  checks: [
    { field: 'complaint_type', in: ['product_quality', 'delivery', 'billing', 'service', 'other'] },
    { field: 'priority', in: ['low', 'medium', 'high', 'critical'] },
    { field: 'status', in: ['open', 'in_progress', 'resolved', 'closed'] }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    },
    sales_invoice: {
      type: 'belongsTo',
      target: 'sales_invoice',
      localKey: 'sales_invoice_id',
      references: 'sales_invoice_id',
      onDelete: 'restrict'
    },
    assigned_employee: {
      type: 'belongsTo',
      target: 'employee',
      localKey: 'assigned_employee_id',
      references: 'employee_id',
      onDelete: 'restrict'
    }
  }
});
