module.exports = ({ defineModel }) => defineModel('cash_receipt_item', {
  fields: {
    cash_receipt_item_id: 'string:36 pk',
    cash_receipt_id:      'string:36 notnull',
    line_no:              'integer notnull',
    sales_invoice_id:     'string:36',
    account_code:         'string:20 notnull',
    description:          'string:255',
    amount:               'decimal:15,2 notnull',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  uniques: [
    ['cash_receipt_id', 'line_no']
  ],
  indexes: [
    'account_code'
  ],
  checks: [
    { field: 'line_no', gt: 0 },
    { field: 'amount', gt: 0 }
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'cash_receipt',
      localKey: 'cash_receipt_id',
      references: 'cash_receipt_id',
      onDelete: 'cascade'
    },
    sales_invoice: {
      type: 'belongsTo',
      target: 'sales_invoice',
      localKey: 'sales_invoice_id',
      references: 'sales_invoice_id',
      onDelete: 'restrict'
    }
  }
});
