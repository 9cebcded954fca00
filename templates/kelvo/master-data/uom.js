module.exports = ({ defineModel }) => defineModel('uom', {
  fields: {
    uom_id:         'string:36 pk',
    uom_code:       'string:20 unique notnull',
    uom_name:       'string:100 notnull',
    uom_type:       "string:20 notnull default:'count'",
    decimal_places: 'integer notnull default:0',
    is_active:      'boolean notnull default:true',
    created_at:     'timestamp notnull default:now()',
    created_by:     'string:70',
    updated_at:     'timestamp',
    updated_by:     'string:70'
  },
  indexes: [
    'uom_type'
  ],
  checks: [
    { field: 'uom_type', in: ['count', 'weight', 'volume', 'length', 'area', 'time'] },
    { field: 'decimal_places', gte: 0, lte: 2 }
  ]
});
