module.exports = ({ defineModel }) => defineModel('city', {
  fields: {
    city_id:     'string:36 pk',
    province_id: 'string:36 notnull',
    city_code:   'string:20 unique notnull',
    city_name:   'string:100 notnull',
    city_type:   "string:20 notnull default:'kota'",
    timezone:    "string:10 notnull default:'wib'",
    is_active:   'boolean notnull default:true',
    created_at:  'timestamp notnull default:now()',
    created_by:  'string:70',
    updated_at:  'timestamp',
    updated_by:  'string:70'
  },
  uniques: [
    ['province_id', 'city_type', 'city_name']
  ],
  indexes: [
    'city_name'
  ],
  checks: [
    { field: 'city_type', in: ['kota', 'kabupaten'] },
    { field: 'timezone', in: ['wib', 'wita', 'wit'] }
  ],
  relations: {
    province: {
      type: 'belongsTo',
      target: 'province',
      localKey: 'province_id',
      references: 'province_id',
      onDelete: 'restrict'
    }
  }
});
