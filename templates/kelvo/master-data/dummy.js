module.exports = ({ defineModel }) => defineModel('dummy', {
  fields: {
    dummy_id:      'string:36 pk',
    dummy_code:    'string:20 unique notnull',
    dummy_name:    'string:100 notnull',
    description:   'text',
    quantity:      'integer notnull default:0',
    big_counter:   'bigint',
    amount:        'decimal:15,2 notnull default:0',
    ratio:         'decimal:5,2',
    is_active:     'boolean notnull default:true',
    event_date:    'date',
    event_time:    'time',
    external_uuid: 'uuid',
    payload:       'json',
    created_at:    'timestamp notnull default:now()',
    created_by:    'string:70',
    updated_at:    'timestamp',
    updated_by:    'string:70'
  }
});
