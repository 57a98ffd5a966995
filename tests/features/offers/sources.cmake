qv_add_tests(
  tst_offer_accessibility.cpp
  tst_offer_form.cpp
)
