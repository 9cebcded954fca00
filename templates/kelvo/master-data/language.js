module.exports = ({ defineModel }) => defineModel('language', {
  fields: {
    language_id:   'string:36 pk',
    language_code: 'string:10 unique notnull',
    language_name: 'string:100 notnull',
    locale_code:   'string:10 notnull',
    date_format:   "string:20 notnull default:'DD/MM/YYYY'",
    is_default:    'boolean notnull default:false',
    is_active:     'boolean notnull default:true',
    created_at:    'timestamp notnull default:now()',
    created_by:    'string:70',
    updated_at:    'timestamp',
    updated_by:    'string:70'
  },
  indexes: [
    'locale_code'
  ]
});
