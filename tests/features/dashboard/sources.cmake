qv_add_tests(
  tst_dashboard_at_rest.cpp
  tst_dashboard_labels.cpp
  tst_dashboard_screen.cpp
  tst_dashboard_summary.cpp
  tst_home_cards.cpp
)
