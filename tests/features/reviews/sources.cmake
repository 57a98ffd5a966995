qv_add_tests(
  tst_review_models.cpp
  tst_reviews_data.cpp
  tst_reviews_screen.cpp
)
