qv_add_tests(
  tst_company_data.cpp
  tst_company_screen.cpp
)
