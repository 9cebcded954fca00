module.exports = ({ defineModel }) => defineModel('fiscal_period', {
  fields: {
    fiscal_period_id: 'string:36 pk',
    period_code:      'string:20 unique notnull',
    period_name:      'string:50 notnull',
    fiscal_year:      'integer notnull',
    period_month:     'integer notnull',
    start_date:       'date notnull',
    end_date:         'date notnull',
    status:           "string:20 notnull default:'open'",
    closed_at:        'timestamp',
    closed_by:        'string:70',
    created_at:       'timestamp notnull default:now()',
    created_by:       'string:70',
    updated_at:       'timestamp',
    updated_by:       'string:70'
  },
  uniques: [
    ['fiscal_year', 'period_month']
  ],
  indexes: [
    'start_date',
    'status'
  ],
  checks: [
    { field: 'fiscal_year', gte: 2000 },
    { field: 'period_month', gte: 1, lte: 12 },
    { field: 'status', in: ['open', 'closed', 'locked'] }
  ]
});
