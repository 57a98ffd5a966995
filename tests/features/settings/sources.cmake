qv_add_tests(
  tst_language_picker.cpp
)
