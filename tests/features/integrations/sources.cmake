qv_add_tests(
  tst_integrations_data.cpp
  tst_integrations_screens.cpp
)
