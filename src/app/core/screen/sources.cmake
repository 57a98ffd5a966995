# core/screen
list(APPEND APP_SOURCES
  core/screen/field_errors.cpp
  core/screen/field_errors.h
  core/screen/screen_context.cpp
  core/screen/screen_context.h
  core/screen/screen_controller.cpp
  core/screen/screen_controller.h
  core/screen/user_action.cpp
  core/screen/user_action.h
)
