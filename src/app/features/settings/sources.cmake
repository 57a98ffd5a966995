# features/settings: business settings, billing, appearance and the language picker.
list(APPEND APP_SOURCES
  features/settings/data/settings_api.cpp
  features/settings/data/settings_api.h
  features/settings/data/settings_models.cpp
  features/settings/data/settings_models.h
  features/settings/data/settings_providers.cpp
  features/settings/data/settings_providers.h
  features/settings/presentation/language_choice.cpp
  features/settings/presentation/language_choice.h
  features/settings/presentation/settings_controller.cpp
  features/settings/presentation/settings_controller.h
  features/settings/presentation/settings_texts.cpp
  features/settings/presentation/settings_texts.h
  features/settings/presentation/subscription_controller.cpp
  features/settings/presentation/subscription_controller.h
)
list(APPEND APP_QML
  features/settings/presentation/AppearanceScreen.qml
  features/settings/presentation/AppearanceSizeRow.qml
  features/settings/presentation/AppearanceThemeTile.qml
  features/settings/presentation/LanguagePicker.qml
  features/settings/presentation/LanguagePickerSheet.qml
  features/settings/presentation/SettingsInfoRow.qml
  features/settings/presentation/SettingsNavCard.qml
  features/settings/presentation/SettingsScreen.qml
  features/settings/presentation/SettingsSectionLabel.qml
  features/settings/presentation/SettingsSwitchRow.qml
  features/settings/presentation/SubscriptionScreen.qml
)
