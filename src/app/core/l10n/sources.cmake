# core/l10n: the language in force, date texts, translation loading.
list(APPEND APP_SOURCES
  core/l10n/app_date_format.cpp
  core/l10n/app_date_format.h
  core/l10n/app_locale_bridge.cpp
  core/l10n/app_locale_bridge.h
  core/l10n/app_locale_notifier.cpp
  core/l10n/app_locale_notifier.h
  core/l10n/app_locales.cpp
  core/l10n/app_locales.h
  core/l10n/display_case.cpp
  core/l10n/display_case.h
  core/l10n/translation_service.cpp
  core/l10n/translation_service.h
)
