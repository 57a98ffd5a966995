qv_add_tests(
  tst_payment_accessibility.cpp
  tst_payment_rules.cpp
  tst_payment_screen.cpp
)
