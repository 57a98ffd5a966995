qv_add_tests(
  tst_row_list_model.cpp
  tst_row_model_shared_rows.cpp
  tst_state_container.cpp
)
