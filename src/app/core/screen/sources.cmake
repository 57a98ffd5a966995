# core/screen
list(APPEND APP_SOURCES
  core/screen/field_errors.cpp
  core/screen/field_errors.h
  core/screen/pending_changes.cpp
  core/screen/pending_changes.h
  core/screen/row_toggle.cpp
  core/screen/row_toggle.h
  core/screen/screen_context.cpp
  core/screen/screen_context.h
  core/screen/screen_controller.cpp
  core/screen/screen_controller.h
  core/screen/undo_window.cpp
  core/screen/undo_window.h
  core/screen/user_action.cpp
  core/screen/user_action.h
)
