module.exports = ({ defineModel }) => defineModel('asset', {
  fields: {
    asset_id:            'string:36 pk',
    asset_code:          'string:20 unique notnull',
    asset_name:          'string:100 notnull',
    asset_class:         'string:20 notnull',
    serial_number:       'string:50',
    department_code:     'string:20',
    location:            'string:100',
    acquisition_date:    'date notnull',
    acquisition_cost:    'decimal:15,2 notnull',
    salvage_value:       'decimal:15,2 notnull default:0',
    useful_life_months:  'integer notnull',
    depreciation_method: "string:20 notnull default:'straight_line'",
    asset_account_code:  'string:20 notnull',
    asset_condition:     "string:20 notnull default:'good'",
    disposal_date:       'date',
    is_active:           'boolean notnull default:true',
    created_at:          'timestamp notnull default:now()',
    created_by:          'string:70',
    updated_at:          'timestamp',
    updated_by:          'string:70'
  },
  indexes: [
    'asset_name',
    'asset_class',
    'department_code',
    'acquisition_date',
    'serial_number'
  ],
  checks: [
    { field: 'asset_class', in: ['computer', 'office_equipment', 'furniture', 'machinery', 'vehicle', 'building'] },
    { field: 'acquisition_cost', gte: 0 },
    { field: 'salvage_value', gte: 0 },
    { field: 'useful_life_months', gt: 0 },
    { field: 'depreciation_method', in: ['straight_line', 'declining_balance'] },
    { field: 'asset_condition', in: ['good', 'fair', 'damaged', 'under_repair'] }
  ]
});
