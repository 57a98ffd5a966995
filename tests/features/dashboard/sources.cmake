qv_add_tests(
  tst_dashboard_summary.cpp
)
