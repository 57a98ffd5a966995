# core/config: the settings file.
list(APPEND APP_SOURCES
  core/config/app_settings.cpp
  core/config/app_settings.h
)
