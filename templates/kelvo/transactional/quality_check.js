module.exports = ({ defineModel }) => defineModel('quality_check', {
  fields: {
    quality_check_id:    'string:36 pk',
    qc_number:           'string:20 unique notnull',
    check_date:          'date notnull default:current_date',
    production_order_id: 'string:36',
    product_id:          'string:36 notnull',
    batch_number:        'string:50',
    inspected_by:        'string:70',
    inspected_quantity:  'decimal:15,2 notnull',
    passed_quantity:     'decimal:15,2 notnull default:0',
    failed_quantity:     'decimal:15,2 notnull default:0',
    status:              "string:20 notnull default:'pending'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'check_date',
    'status',
    'batch_number'
  ],
  checks: [
    { field: 'inspected_quantity', gt: 0 },
    { field: 'passed_quantity', gte: 0 },
    { field: 'failed_quantity', gte: 0 },
    { field: 'status', in: ['pending', 'in_progress', 'passed', 'failed'] }
  ],
  relations: {
    production_order: {
      type: 'belongsTo',
      target: 'production_order',
      localKey: 'production_order_id',
      references: 'production_order_id',
      onDelete: 'restrict'
    },
    product: {
      type: 'belongsTo',
      target: 'product',
      localKey: 'product_id',
      references: 'product_id',
      onDelete: 'restrict'
    }
  }
});
