# features/settings: settings.
list(APPEND APP_SOURCES
  features/settings/presentation/language_choice.cpp
  features/settings/presentation/language_choice.h
)
list(APPEND APP_QML
  features/settings/presentation/LanguagePicker.qml
  features/settings/presentation/LanguagePickerSheet.qml
)
