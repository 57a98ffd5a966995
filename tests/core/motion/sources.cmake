qv_add_tests(
  tst_corner_caps.cpp
  tst_count_up.cpp
  tst_motion_curves.cpp
  tst_motion_loop.cpp
  tst_sheen_band.cpp
)
