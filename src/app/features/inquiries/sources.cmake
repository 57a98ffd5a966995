# features/inquiries
list(APPEND APP_SOURCES
  features/inquiries/application/inquiry_actions.cpp
  features/inquiries/application/inquiry_actions.h
  features/inquiries/data/inquiries_api.cpp
  features/inquiries/data/inquiries_api.h
  features/inquiries/data/inquiries_providers.cpp
  features/inquiries/data/inquiries_providers.h
  features/inquiries/data/inquiry_models.cpp
  features/inquiries/data/inquiry_models.h
  features/inquiries/presentation/inquiries_controller.cpp
  features/inquiries/presentation/inquiries_controller.h
)
list(APPEND APP_QML
  features/inquiries/presentation/InquiriesScreen.qml
  features/inquiries/presentation/InquiryCard.qml
)
