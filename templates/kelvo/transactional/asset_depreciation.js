module.exports = ({ defineModel }) => defineModel('asset_depreciation', {
  fields: {
    asset_depreciation_id:    'string:36 pk',
    asset_id:                 'string:36 notnull',
    fiscal_period_id:         'string:36 notnull',
    account_code:             'string:20 notnull',
    accumulated_account_code: 'string:20 notnull',
    opening_book_value:       'decimal:15,2 notnull default:0',
    depreciation_amount:      'decimal:15,2 notnull default:0',
    accumulated_depreciation: 'decimal:15,2 notnull default:0',
    closing_book_value:       'decimal:15,2 notnull default:0',
    journal_number:           'string:20',
    status:                   "string:20 notnull default:'draft'",
    created_at:               'timestamp notnull default:now()',
    created_by:               'string:70',
    updated_at:               'timestamp',
    updated_by:               'string:70'
  },
  uniques: [
    ['asset_id', 'fiscal_period_id']
  ],
  indexes: [
    'status',
    'journal_number'
  ],
  checks: [
    { field: 'depreciation_amount', gte: 0 },
    { field: 'closing_book_value', gte: 0 },
    { field: 'status', in: ['draft', 'posted'] }
  ],
  relations: {
    asset: {
      type: 'belongsTo',
      target: 'asset',
      localKey: 'asset_id',
      references: 'asset_id',
      onDelete: 'restrict'
    },
    fiscal_period: {
      type: 'belongsTo',
      target: 'fiscal_period',
      localKey: 'fiscal_period_id',
      references: 'fiscal_period_id',
      onDelete: 'restrict'
    }
  }
});
