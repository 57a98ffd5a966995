qv_add_tests(
  tst_screen_controller.cpp
  tst_undo_window.cpp
)
