# features/notifications: notifications and push.
list(APPEND APP_SOURCES
  features/notifications/application/notification_prompt.cpp
  features/notifications/application/notification_prompt.h
  features/notifications/application/push_notification_service.cpp
  features/notifications/application/push_notification_service.h
  features/notifications/data/notification_models.cpp
  features/notifications/data/notification_models.h
  features/notifications/data/notification_providers.cpp
  features/notifications/data/notification_providers.h
  features/notifications/data/notifications_api.cpp
  features/notifications/data/notifications_api.h
  features/notifications/data/push_device_repository.cpp
  features/notifications/data/push_device_repository.h
  features/notifications/presentation/notification_prompt_presenter.cpp
  features/notifications/presentation/notification_prompt_presenter.h
  features/notifications/presentation/notifications_controller.cpp
  features/notifications/presentation/notifications_controller.h
)
list(APPEND APP_QML
  features/notifications/presentation/NotificationCard.qml
  features/notifications/presentation/NotificationsScreen.qml
  features/notifications/presentation/_NotificationPromptSheet.qml
)
