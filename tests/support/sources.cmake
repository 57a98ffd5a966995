# Test support: the fake HTTPS service, fixtures and helpers (the demo service
# in tools/ runs the same fake service), and the test programs' main().
list(APPEND QV_TEST_SUPPORT_SOURCES
  support/accessibility_walk.cpp
  support/accessibility_walk.h
  support/app_harness.cpp
  support/app_harness.h
  support/await.h
  support/fake_endpoints_bookings.cpp
  support/fake_endpoints_catalog.cpp
  support/fake_endpoints_company.cpp
  support/fake_endpoints_core.cpp
  support/fake_endpoints_integrations.cpp
  support/fake_endpoints_reports.cpp
  support/fake_endpoints_reviews.cpp
  support/fake_endpoints_settings.cpp
  support/fake_secure_store.cpp
  support/fake_secure_store.h
  support/fake_seed.cpp
  support/fake_seed.h
  support/fake_service.cpp
  support/fake_service.h
  support/fake_tls.cpp
  support/fake_tls.h
  support/fault_matrix.cpp
  support/fault_matrix.h
  support/log_capture.h
  support/patience.h
  support/private_bus.cpp
  support/private_bus.h
  support/screen_view.cpp
  support/screen_view.h
  support/session_fixture.cpp
  support/session_fixture.h
  support/test_main.h
)
