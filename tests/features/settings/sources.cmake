qv_add_tests(
  tst_language_picker.cpp
  tst_settings_data.cpp
  tst_settings_screens.cpp
  tst_settings_texts.cpp
)
