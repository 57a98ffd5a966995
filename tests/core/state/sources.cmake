qv_add_tests(
  tst_row_list_model.cpp
  tst_state_container.cpp
)
