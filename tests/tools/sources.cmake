qv_add_tests(
  tst_fake_service.cpp
)
