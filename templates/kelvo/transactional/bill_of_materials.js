module.exports = ({ defineModel }) => defineModel('bill_of_materials', {
  fields: {
    bill_of_materials_id: 'string:36 pk',
    bom_number:           'string:20 unique notnull',
    product_id:           'string:36 notnull',
    version_no:           'integer notnull default:1',
    effective_date:       'date notnull default:current_date',
    output_quantity:      'decimal:15,2 notnull default:1',
    description:          'string:255',
    standard_cost:        'decimal:15,2 notnull default:0',
    status:               "string:20 notnull default:'draft'",
    notes:                'string:255',
    created_at:           'timestamp notnull default:now()',
    created_by:           'string:70',
    updated_at:           'timestamp',
    updated_by:           'string:70'
  },
  indexes: [
    'effective_date',
    'status'
  ],
  checks: [
    { field: 'version_no', gt: 0 },
    { field: 'output_quantity', gt: 0 },
    { field: 'status', in: ['draft', 'active', 'obsolete'] }
  ],
  relations: {
    product: {
      type: 'belongsTo',
      target: 'product',
      localKey: 'product_id',
      references: 'product_id',
      onDelete: 'restrict'
    }
  }
});
