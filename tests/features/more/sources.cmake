qv_add_tests(
  tst_more_screen.cpp
)
