# features/offers: publishing a discount offer.
list(APPEND APP_SOURCES
  features/offers/data/offers_api.cpp
  features/offers/data/offers_api.h
  features/offers/data/offers_providers.cpp
  features/offers/data/offers_providers.h
  features/offers/presentation/create_offer_controller.cpp
  features/offers/presentation/create_offer_controller.h
)
list(APPEND APP_QML
  features/offers/presentation/CreateOfferScreen.qml
)
