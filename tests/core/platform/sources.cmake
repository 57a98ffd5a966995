qv_add_tests(
  tst_method_channel.cpp
)
