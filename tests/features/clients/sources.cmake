qv_add_tests(
  tst_client_labels.cpp
  tst_client_models.cpp
  tst_clients_screens.cpp
)
