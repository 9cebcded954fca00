module.exports = ({ defineModel }) => defineModel('category', {
  fields: {
    category_id:          'string:36 pk',
    category_code:        'string:20 unique notnull',
    category_name:        'string:100 notnull',
    parent_category_code: 'string:20',
    category_level:       'integer notnull default:1',
    category_type:        "string:20 notnull default:'merchandise'",
    description:          'string:255',
    sort_order:           'integer notnull default:0',
    is_active:            'boolean notnull default:true',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'category_name',
    'parent_category_code'
  ],
  checks: [
    { field: 'category_level', gte: 1, lte: 5 },
    { field: 'category_type', in: ['merchandise', 'finished_goods', 'raw_material', 'service'] }
  ]
});
