module.exports = ({ defineModel }) => defineModel('tax', {
  fields: {
    tax_id:                'string:36 pk',
    tax_code:              'string:20 unique notnull',
    tax_name:              'string:100 notnull',
    tax_type:              'string:20 notnull',
    rate:                  'decimal:5,2 notnull default:0',
    tax_base_numerator:    'integer notnull default:1',
    tax_base_denominator:  'integer notnull default:1',
    calculation_method:    "string:20 notnull default:'exclusive'",
    sales_account_code:    'string:20',
    purchase_account_code: 'string:20',
    effective_date:        'date notnull',
    is_active:             'boolean notnull default:true',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'tax_type',
    'effective_date'
  ],
  checks: [
    { field: 'tax_type', in: ['ppn', 'ppnbm', 'pph21', 'pph22', 'pph23', 'pph4_2', 'pph26'] },
    { field: 'rate', gte: 0, lte: 100 },
    { field: 'tax_base_numerator', gt: 0 },
    { field: 'tax_base_denominator', gt: 0 },
    { field: 'calculation_method', in: ['exclusive', 'inclusive', 'withholding'] }
  ]
});
