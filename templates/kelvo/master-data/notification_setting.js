module.exports = ({ defineModel }) => defineModel('notification_setting', {
  fields: {
    notification_setting_id: 'string:36 pk',
    user_account_id:         'string:36 notnull',
    event_code:              'string:20 notnull',
    channel:                 "string:20 notnull default:'in_app'",
    is_enabled:              'boolean notnull default:true',
    delivery_mode:           "string:20 notnull default:'instant'",
    last_sent_at:            'timestamp',
    created_at:              'timestamp notnull default:now()',
    created_by:              'string:70',
    updated_at:              'timestamp',
    updated_by:              'string:70'
  },
  uniques: [
    ['user_account_id', 'event_code', 'channel']
  ],
  indexes: [
    'event_code'
  ],
  checks: [
    { field: 'channel', in: ['in_app', 'email', 'push', 'sms', 'whatsapp'] },
    { field: 'delivery_mode', in: ['instant', 'daily_digest', 'weekly_digest'] }
  ],
  relations: {
    user_account: {
      type: 'belongsTo',
      target: 'user_account',
      localKey: 'user_account_id',
      references: 'user_account_id',
      onDelete: 'cascade'
    }
  }
});
