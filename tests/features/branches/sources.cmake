qv_add_tests(
  tst_branches_data.cpp
  tst_branches_screen.cpp
)
