module.exports = ({ defineModel }) => defineModel('customer_feedback', {
  fields: {
    customer_feedback_id:  'string:36 pk',
    feedback_date:         'date notnull default:current_date',
    customer_id:           'string:36',
    source_type:           'string:20 notnull',
    reference_number:      'string:20',
    rating:                'integer notnull',
    nps_score:             'integer',
    comment:               'text',
    is_follow_up_required: 'boolean notnull default:false',
    created_at:            'timestamp notnull default:now()',
    created_by:            'string:70',
    updated_at:            'timestamp',
    updated_by:            'string:70'
  },
  indexes: [
    'feedback_date',
    ['source_type', 'feedback_date']
  ],
  checks: [
    { field: 'source_type', in: ['survey', 'pos', 'website', 'email', 'service_ticket', 'complaint'] },
    { field: 'rating', gte: 1, lte: 5 },
    { field: 'nps_score', gte: 0, lte: 10 }
  ],
  relations: {
    customer: {
      type: 'belongsTo',
      target: 'customer',
      localKey: 'customer_id',
      references: 'customer_id',
      onDelete: 'restrict'
    }
  }
});
