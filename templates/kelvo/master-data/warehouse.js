module.exports = ({ defineModel }) => defineModel('warehouse', {
  fields: {
    warehouse_id:      'string:36 pk',
    warehouse_code:    'string:20 unique notnull',
    warehouse_name:    'string:100 notnull',
    branch_id:         'string:36 notnull',
    warehouse_type:    "string:20 notnull default:'main'",
    address:           'string:255',
    city_code:         'string:10',
    capacity_m3:       'decimal:15,2',
    pic_employee_code: 'string:20',
    is_sellable_stock: 'boolean notnull default:true',
    is_active:         'boolean notnull default:true',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'warehouse_name',
    'warehouse_type'
  ],
  checks: [
    { field: 'warehouse_type', in: ['main', 'finished_goods', 'raw_material', 'store', 'transit', 'quarantine'] },
    { field: 'capacity_m3', gte: 0 }
  ],
  relations: {
    branch: {
      type: 'belongsTo',
      target: 'branch',
      localKey: 'branch_id',
      references: 'branch_id',
      onDelete: 'restrict'
    }
  }
});
