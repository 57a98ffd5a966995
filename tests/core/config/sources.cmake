qv_add_tests(
  tst_app_settings.cpp
)
