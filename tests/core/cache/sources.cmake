qv_add_tests(
  tst_disk_cache.cpp
)
