qv_add_tests(
  tst_app_date_format.cpp
  tst_app_locale_notifier.cpp
  tst_app_locales.cpp
  tst_display_case.cpp
  tst_language_switch.cpp
)
