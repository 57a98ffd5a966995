qv_add_tests(
  tst_client_models.cpp
)
