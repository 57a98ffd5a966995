# features/payments: recording a payment for an unpaid booking.
list(APPEND APP_SOURCES
  features/payments/data/payment_models.cpp
  features/payments/data/payment_models.h
  features/payments/data/payments_api.cpp
  features/payments/data/payments_api.h
  features/payments/data/payments_providers.cpp
  features/payments/data/payments_providers.h
  features/payments/presentation/record_payment_controller.cpp
  features/payments/presentation/record_payment_controller.h
)
list(APPEND APP_QML
  features/payments/presentation/RecordPaymentScreen.qml
)
