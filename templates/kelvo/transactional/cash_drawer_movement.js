module.exports = ({ defineModel }) => defineModel('cash_drawer_movement', {
  fields: {
    cash_drawer_movement_id: 'string:36 pk',
    movement_number:         'string:20 unique notnull',
    movement_at:             'timestamp notnull default:current_timestamp',
    pos_session_id:          'string:36 notnull',
    movement_type:           'string:20 notnull',
    amount:                  'decimal:15,2 notnull',
    reference_number:        'string:50',
    reason:                  'string:255 notnull',
    approved_by:             'string:70',
    created_at:              'timestamp notnull default:now()',
    created_by:              'string:70',
    updated_at:              'timestamp',
    updated_by:              'string:70'
  },
  indexes: [
    'movement_at',
    'reference_number'
  ],
  checks: [
    { field: 'movement_type', in: ['opening_float', 'cash_in', 'cash_out', 'bank_deposit'] },
    { field: 'amount', gt: 0 }
  ],
  relations: {
    pos_session: {
      type: 'belongsTo',
      target: 'pos_session',
      localKey: 'pos_session_id',
      references: 'pos_session_id',
      onDelete: 'restrict'
    }
  }
});
