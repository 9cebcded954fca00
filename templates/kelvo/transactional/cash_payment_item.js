module.exports = ({ defineModel }) => defineModel('cash_payment_item', {
  fields: {
    cash_payment_item_id: 'string:36 pk',
    cash_payment_id:      'string:36 notnull',
    line_no:              'integer notnull',
    purchase_invoice_id:  'string:36',
    account_code:         'string:20 notnull',
    description:          'string:255',
    amount:               'decimal:15,2 notnull',
    tax_code:             'string:20',
    tax_base_amount:      'decimal:15,2 notnull default:0',
    tax_percent:          'decimal:5,2 notnull default:0',
    withholding_amount:   'decimal:15,2 notnull default:0',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  uniques: [
    ['cash_payment_id', 'line_no']
  ],
  indexes: [
    'account_code',
    'tax_code'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'amount', gt: 0 },
    { field: 'tax_percent', gte: 0, lte: 100 },
    { field: 'withholding_amount', gte: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'cash_payment',
      localKey: 'cash_payment_id',
      references: 'cash_payment_id',
      onDelete: 'cascade'
    },
    purchase_invoice: {
      type: 'belongsTo',
      target: 'purchase_invoice',
      localKey: 'purchase_invoice_id',
      references: 'purchase_invoice_id',
      onDelete: 'restrict'
    }
  }
});
