qv_add_tests(
  tst_screen_controller.cpp
)
