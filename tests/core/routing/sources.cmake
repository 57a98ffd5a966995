qv_add_tests(
  tst_memory_trim.cpp
  tst_router.cpp
)
