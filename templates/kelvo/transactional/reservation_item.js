module.exports = ({ defineModel }) => defineModel('reservation_item', {
  fields: {
    reservation_item_id: 'string:36 pk',
    reservation_id:      'string:36 notnull',
    line_no:             'integer notnull',
    resource_type:       'string:20 notnull',
    resource_code:       'string:20 notnull',
    description:         'string:255',
    quantity:            'integer notnull default:1',
    unit_price:          'decimal:15,2 notnull default:0',
    line_total:          'decimal:15,2 notnull default:0',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  uniques: [
    ['reservation_id', 'line_no']
  ],
  indexes: [
    'resource_code'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'resource_type', in: ['room', 'table', 'facility'] },
    { field: 'quantity', gt: 0 },
    { field: 'unit_price', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'reservation',
      localKey: 'reservation_id',
      references: 'reservation_id',
      onDelete: 'cascade'
    }
  }
});
