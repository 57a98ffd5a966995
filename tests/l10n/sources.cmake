qv_add_tests(
  tst_translations_complete.cpp
)
