qv_add_tests(
  tst_catalog_models.cpp
  tst_catalog_providers.cpp
  tst_catalog_screens.cpp
  tst_records_in_app.cpp
  tst_services_filter.cpp
)
