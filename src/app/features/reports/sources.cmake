# features/reports: the daily and the overall report.
list(APPEND APP_SOURCES
  features/reports/data/report_models.cpp
  features/reports/data/report_models.h
  features/reports/data/reports_api.cpp
  features/reports/data/reports_api.h
  features/reports/data/reports_providers.cpp
  features/reports/data/reports_providers.h
  features/reports/presentation/report_controllers.cpp
  features/reports/presentation/report_controllers.h
)
list(APPEND APP_QML
  features/reports/presentation/DailyReportScreen.qml
  features/reports/presentation/OverallReportScreen.qml
  features/reports/presentation/StatTile.qml
)
