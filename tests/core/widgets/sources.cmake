qv_add_tests(
  tst_balanced_text.cpp
  tst_brand_mark.cpp
  tst_network_image.cpp
  tst_on_demand.cpp
  tst_shimmer.cpp
  tst_snack_host.cpp
)
