module.exports = ({ defineModel }) => defineModel('stock_adjustment', {
  fields: {
    stock_adjustment_id: 'string:36 pk',
    adjustment_number:   'string:20 unique notnull',
    adjustment_date:     'date notnull default:current_date',
    warehouse_id:        'string:36 notnull',
    adjustment_type:     "string:20 notnull default:'stock_opname'",
    account_code:        "string:20 notnull default:'6-1600'",
    total_value:         'decimal:15,2 notnull default:0',
    approved_by:         'string:70',
    approved_at:         'timestamp',
    status:              "string:20 notnull default:'draft'",
    notes:               'string:255',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'adjustment_date',
    'status',
    'adjustment_type'
  ],
  checks: [
    { field: 'adjustment_type', in: ['stock_opname', 'damaged', 'expired', 'lost', 'correction'] },
    { field: 'status', in: ['draft', 'approved', 'posted', 'cancelled'] }
  ],
  relations: {
    warehouse: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
