qv_add_tests(
  tst_api_client_e2e.cpp
  tst_api_config.cpp
  tst_api_decode.cpp
  tst_decoded_values.cpp
  tst_json_reader.cpp
)
