qv_add_tests(
  tst_accessibility.cpp
  tst_app_flow.cpp
  tst_root_view_start.cpp
  tst_startup_push.cpp
  tst_stored_names.cpp
)
