# features/dashboard: the dashboard's data.
list(APPEND APP_SOURCES
  features/dashboard/data/dashboard_home.cpp
  features/dashboard/data/dashboard_home.h
  features/dashboard/data/dashboard_providers.cpp
  features/dashboard/data/dashboard_providers.h
  features/dashboard/data/dashboard_summary.cpp
  features/dashboard/data/dashboard_summary.h
)
list(APPEND APP_SOURCES
  features/dashboard/application/front_desk_warmup.cpp
  features/dashboard/application/front_desk_warmup.h
  features/dashboard/presentation/dashboard_controller.cpp
  features/dashboard/presentation/dashboard_controller.h
  features/dashboard/presentation/home_formats.cpp
  features/dashboard/presentation/home_formats.h
)
list(APPEND APP_QML
  features/dashboard/presentation/DashboardScreen.qml
  features/dashboard/presentation/DashboardHeader.qml
  features/dashboard/presentation/RevenueHero.qml
  features/dashboard/presentation/StatsRow.qml
  features/dashboard/presentation/QuickActionsCard.qml
  features/dashboard/presentation/ScheduleCard.qml
  features/dashboard/presentation/UpcomingCard.qml
  features/dashboard/presentation/RevenueOverviewCard.qml
  features/dashboard/presentation/TopServicesCard.qml
  features/dashboard/presentation/NewCustomersCard.qml
  features/dashboard/presentation/ProPlanCard.qml
  features/dashboard/presentation/PeriodPickerSheet.qml
  features/dashboard/presentation/ProfileMenuSheet.qml
  features/dashboard/presentation/BranchSwitcherSheet.qml
  features/dashboard/presentation/HomeTap.qml
)
