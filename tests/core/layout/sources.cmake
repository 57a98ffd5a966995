qv_add_tests(
  tst_layout_frames.cpp
  tst_scene_hold.cpp
)
