module.exports = ({ defineModel }) => defineModel('bank', {
  fields: {
    bank_id:      'string:36 pk',
    bank_code:    'string:20 unique notnull',
    bank_name:    'string:100 notnull',
    bi_code:      'string:10 unique',
    swift_code:   'string:20',
    country_code: "string:5 notnull default:'ID'",
    is_active:    'boolean notnull default:true',
    created_at:   'timestamp notnull default:now()',
    created_by:   'string:70',
    updated_at:   'timestamp',
    updated_by:   'string:70'
  },
  indexes: [
    'bank_name',
    'swift_code'
  ]
});
