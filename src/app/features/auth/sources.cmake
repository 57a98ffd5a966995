# features/auth: sign-in, the session and branch choice.
list(APPEND APP_SOURCES
  features/auth/application/session_routes.cpp
  features/auth/application/session_routes.h
  features/auth/data/auth_api.cpp
  features/auth/data/auth_api.h
  features/auth/data/auth_models.cpp
  features/auth/data/auth_models.h
  features/auth/data/auth_providers.cpp
  features/auth/data/auth_providers.h
  features/auth/data/auth_session_notifier.cpp
  features/auth/data/auth_session_notifier.h
  features/auth/data/session_cache.cpp
  features/auth/data/session_cache.h
  features/auth/presentation/login_controller.cpp
  features/auth/presentation/login_controller.h
  features/auth/presentation/salon_select_controller.cpp
  features/auth/presentation/salon_select_controller.h
  features/auth/presentation/sign_out_action.cpp
  features/auth/presentation/sign_out_action.h
)
list(APPEND APP_QML
  features/auth/presentation/LoginField.qml
  features/auth/presentation/LoginScreen.qml
  features/auth/presentation/SalonSelectScreen.qml
)
