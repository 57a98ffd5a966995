# core/theme: colours, type, appearance and the themed controls.
list(APPEND APP_SOURCES
  core/theme/app_colors.cpp
  core/theme/app_colors.h
  core/theme/app_theme.cpp
  core/theme/app_theme.h
  core/theme/app_typography.cpp
  core/theme/app_typography.h
  core/theme/appearance.cpp
  core/theme/appearance.h
  core/theme/appearance_controller.cpp
  core/theme/appearance_controller.h
  core/theme/appearance_notifier.cpp
  core/theme/appearance_notifier.h
  core/theme/button_keys.cpp
  core/theme/button_keys.h
  core/theme/control_accessible.cpp
  core/theme/control_accessible.h
  core/theme/desktop_settings.cpp
  core/theme/desktop_settings.h
  core/theme/font_rebuilder.cpp
  core/theme/font_rebuilder.h
  core/theme/motion_settings.cpp
  core/theme/motion_settings.h
)
list(APPEND APP_QML
  core/theme/AppTypography.qml
  core/theme/Icon.qml
  core/theme/QvText.qml
  core/theme/QvThemeRoot.qml
  core/theme/controls/QvAppBar.qml
  core/theme/controls/QvBottomSheet.qml
  core/theme/controls/QvButton.qml
  core/theme/controls/QvChip.qml
  core/theme/controls/QvDayCell.qml
  core/theme/controls/QvDialog.qml
  core/theme/controls/QvDivider.qml
  core/theme/controls/QvDropdown.qml
  core/theme/controls/QvFormField.qml
  core/theme/controls/QvIconButton.qml
  core/theme/controls/QvSnackBar.qml
  core/theme/controls/QvSpinner.qml
  core/theme/controls/QvSurface.qml
  core/theme/controls/QvSwitch.qml
  core/theme/controls/QvTextField.qml
)
set_source_files_properties(core/theme/AppTypography.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
