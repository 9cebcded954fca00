module.exports = ({ defineModel }) => defineModel('chart_of_accounts', {
  fields: {
    account_id:          'string:36 pk',
    account_code:        'string:20 unique notnull',
    account_name:        'string:100 notnull',
    account_type:        'string:20 notnull',
    normal_balance:      'string:10 notnull',
    parent_account_code: 'string:20',
    account_level:       'integer notnull default:1',
    is_header:           'boolean notnull default:false',
    currency_code:       "string:10 notnull default:'IDR'",
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'account_name',
    'account_type',
    'parent_account_code'
  ],
  checks: [
    { field: 'account_type', in: ['asset', 'liability', 'equity', 'revenue', 'expense'] },
    { field: 'normal_balance', in: ['debit', 'credit'] },
    { field: 'account_level', gte: 1, lte: 5 }
  ]
});
