qv_add_tests(
  tst_layout_frames.cpp
  tst_rest_at_top.cpp
  tst_scene_hold.cpp
)
