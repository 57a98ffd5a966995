qv_add_tests(
  tst_inquiries_data.cpp
)
