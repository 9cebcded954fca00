module.exports = ({ defineModel }) => defineModel('province', {
  fields: {
    province_id:   'string:36 pk',
    country_id:    'string:36 notnull',
    province_code: 'string:20 notnull',
    province_name: 'string:100 notnull',
    island_group:  'string:20',
    is_active:     'boolean notnull default:true',
    created_at:    'timestamp notnull default:now()',
    created_by:    'string:70',
    updated_at:    'timestamp',
    updated_by:    'string:70'
  },
  uniques: [
    ['country_id', 'province_code']
  ],
  indexes: [
    'province_name'
  ],
  checks: [
    { field: 'island_group', in: ['sumatera', 'jawa', 'kalimantan', 'sulawesi', 'bali_nusa_tenggara', 'maluku', 'papua'] }
  ],
  relations: {
    country: {
      type: 'belongsTo',
      target: 'country',
      localKey: 'country_id',
      references: 'country_id',
      onDelete: 'restrict'
    }
  }
});
