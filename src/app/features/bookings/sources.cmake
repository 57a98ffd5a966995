# features/bookings: list, detail with status changes, new booking.
list(APPEND APP_SOURCES
  features/bookings/application/new_booking_draft.cpp
  features/bookings/application/new_booking_draft.h
  features/bookings/application/status_change.cpp
  features/bookings/application/status_change.h
  features/bookings/data/booking_models.cpp
  features/bookings/data/booking_models.h
  features/bookings/data/booking_providers.cpp
  features/bookings/data/booking_providers.h
  features/bookings/data/bookings_api.cpp
  features/bookings/data/bookings_api.h
  features/bookings/presentation/booking_detail_controller.cpp
  features/bookings/presentation/booking_detail_controller.h
  features/bookings/presentation/bookings_controller.cpp
  features/bookings/presentation/bookings_controller.h
  features/bookings/presentation/bookings_view.cpp
  features/bookings/presentation/bookings_view.h
  features/bookings/presentation/new_booking_controller.cpp
  features/bookings/presentation/new_booking_controller.h
)
list(APPEND APP_QML
  features/bookings/presentation/BookingCard.qml
  features/bookings/presentation/BookingDatePicker.qml
  features/bookings/presentation/BookingDetailScreen.qml
  features/bookings/presentation/BookingsScreen.qml
  features/bookings/presentation/BookingsSummaryStrip.qml
  features/bookings/presentation/FilterChip.qml
  features/bookings/presentation/NewBookingScreen.qml
)
