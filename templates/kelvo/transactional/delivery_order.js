module.exports = ({ defineModel }) => defineModel('delivery_order', {
  fields: {
    delivery_order_id: 'string:36 pk',
    delivery_number:   'string:20 unique notnull',
    delivery_date:     'date notnull default:current_date',
    sales_order_id:    'string:36 notnull',
    warehouse_id:      'string:36 notnull',
    shipping_address:  'string:255 notnull',
    recipient_name:    'string:100',
    recipient_phone:   'string:20',
    delivery_method:   "string:20 notnull default:'own_fleet'",
    courier_name:      'string:50',
    vehicle_number:    'string:20',
    tracking_number:   'string:50',
    shipped_at:        'timestamp',
    delivered_at:      'timestamp',
    status:            "string:20 notnull default:'draft'",
    notes:             'string:255',
    created_at:        'timestamp notnull default:now()',
    created_by:        'string:70',
    updated_at:        'timestamp',
    updated_by:        'string:70'
  },
  indexes: [
    'delivery_date',
    'status',
    'tracking_number'
  ],
  checks: [
    { field: 'delivery_method', in: ['own_fleet', 'courier', 'customer_pickup'] },
    { field: 'status', in: ['draft', 'picked', 'shipped', 'delivered', 'cancelled'] }
  ],
  relations: {
    sales_order: {
      type: 'belongsTo',
      target: 'sales_order',
      localKey: 'sales_order_id',
      references: 'sales_order_id',
      onDelete: 'restrict'
    },
    warehouse: {
      type: 'belongsTo',
      target: 'warehouse',
      localKey: 'warehouse_id',
      references: 'warehouse_id',
      onDelete: 'restrict'
    }
  }
});
