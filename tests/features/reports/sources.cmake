qv_add_tests(
  tst_reports_accessibility.cpp
  tst_reports_data.cpp
  tst_reports_screens.cpp
)
