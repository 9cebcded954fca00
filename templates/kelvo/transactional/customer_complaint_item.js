module.exports = ({ defineModel }) => defineModel('customer_complaint_item', {
  fields: {
    customer_complaint_item_id: 'string:36 pk',
    customer_complaint_id:      'string:36 notnull',
    line_no:                    'integer notnull',
    action_date:                'date notnull default:current_date',
    action_taken:               'string:255 notnull',
    customer_response:          'string:255',
    next_action_date:           'date',
    created_at:                 'timestamp notnull default:now()',
    created_by:                 'string:70',
    updated_at:                 'timestamp',
    updated_by:                 'string:70'
  },
  uniques: [
    ['customer_complaint_id', 'line_no']
  ],
  indexes: [
    'next_action_date'
  ],
  relations: {
    header: {
      type: 'belongsTo',
      target: 'customer_complaint',
      localKey: 'customer_complaint_id',
      references: 'customer_complaint_id',
      onDelete: 'cascade'
    }
  }
});
