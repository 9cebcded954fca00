module.exports = ({ defineModel }) => defineModel('asset_maintenance_item', {
  fields: {
    asset_maintenance_item_id: 'string:36 pk',
    asset_maintenance_id:      'string:36 notnull',
    line_no:                   'integer notnull',
    item_type:                 'string:20 notnull',
    description:               'string:255 notnull',
    quantity:                  'decimal:15,2 notnull default:1',
    unit_cost:                 'decimal:15,2 notnull default:0',
    line_total:                'decimal:15,2 notnull default:0',
    created_at:                'timestamp notnull default:now()',
    created_by:                'string:70',
    updated_at:                'timestamp',
    updated_by:                'string:70'
  },
  uniques: [
    ['asset_maintenance_id', 'line_no']
  ],
  indexes: [
    'item_type'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'item_type', in: ['part', 'labor', 'service', 'consumable'] },
    { field: 'quantity', gt: 0 },
    { field: 'unit_cost', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'asset_maintenance',
      localKey: 'asset_maintenance_id',
      references: 'asset_maintenance_id',
      onDelete: 'cascade'
    }
  }
});
