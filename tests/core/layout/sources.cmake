qv_add_tests(
  tst_layout_frames.cpp
)
