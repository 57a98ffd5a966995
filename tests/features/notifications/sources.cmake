qv_add_tests(
  tst_notification_models.cpp
  tst_notification_prompt_sheet.cpp
  tst_notification_providers.cpp
  tst_notifications_screen.cpp
  tst_push_notification_service.cpp
)
