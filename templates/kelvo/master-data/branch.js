module.exports = ({ defineModel }) => defineModel('branch', {
  fields: {
    branch_id:   'string:36 pk',
    company_id:  'string:36 notnull',
    branch_code: 'string:20 unique notnull',
    branch_name: 'string:100 notnull',
    branch_type: "string:20 notnull default:'branch'",
    nitku:       'string:30 unique',
    address:     'string:255',
    city_code:   'string:20',
    postal_code: 'string:10',
    phone:       'string:20',
    is_active:   'boolean notnull default:true',
    created_at:  'timestamp notnull default:now()',
    created_by:  'string:70',
    updated_at:  'timestamp',
    updated_by:  'string:70'
  },
  indexes: [
    'branch_name',
    'city_code'
  ],
  checks: [
    { field: 'branch_type', in: ['head_office', 'branch', 'outlet', 'factory'] }
  ],
  relations: {
    company: {
      type: 'belongsTo',
      target: 'company',
      localKey: 'company_id',
      references: 'company_id',
      onDelete: 'restrict'
    }
  }
});
