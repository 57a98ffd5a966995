qv_add_tests(
  tst_router.cpp
)
