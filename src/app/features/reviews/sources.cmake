# features/reviews
list(APPEND APP_SOURCES
  features/reviews/application/review_actions.cpp
  features/reviews/application/review_actions.h
  features/reviews/data/review_models.cpp
  features/reviews/data/review_models.h
  features/reviews/data/reviews_api.cpp
  features/reviews/data/reviews_api.h
  features/reviews/data/reviews_providers.cpp
  features/reviews/data/reviews_providers.h
  features/reviews/presentation/add_review_controller.cpp
  features/reviews/presentation/add_review_controller.h
  features/reviews/presentation/reviews_controller.cpp
  features/reviews/presentation/reviews_controller.h
)
list(APPEND APP_QML
  features/reviews/presentation/AddReviewSheet.qml
  features/reviews/presentation/ReviewCard.qml
  features/reviews/presentation/ReviewsScreen.qml
)
