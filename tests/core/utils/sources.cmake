qv_add_tests(
  tst_all_or_timeout.cpp
  tst_avatar_rules.cpp
)
