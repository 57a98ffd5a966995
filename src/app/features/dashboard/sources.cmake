# features/dashboard: the dashboard's data.
list(APPEND APP_SOURCES
  features/dashboard/data/dashboard_home.cpp
  features/dashboard/data/dashboard_home.h
  features/dashboard/data/dashboard_providers.cpp
  features/dashboard/data/dashboard_providers.h
  features/dashboard/data/dashboard_summary.cpp
  features/dashboard/data/dashboard_summary.h
)
