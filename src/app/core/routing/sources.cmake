# core/routing: route table, redirect, router and the stacks' views.
list(APPEND APP_SOURCES
  core/routing/app_routes.cpp
  core/routing/app_routes.h
  core/routing/location.cpp
  core/routing/location.h
  core/routing/memory_trim.cpp
  core/routing/memory_trim.h
  core/routing/page_model.cpp
  core/routing/page_model.h
  core/routing/redirect.cpp
  core/routing/redirect.h
  core/routing/route_table.cpp
  core/routing/route_table.h
  core/routing/router.cpp
  core/routing/router.h
  core/routing/tab_model.cpp
  core/routing/tab_model.h
)
list(APPEND APP_QML
  core/routing/NotFoundScreen.qml
  core/routing/PlaceholderScreen.qml
  core/routing/RoutePage.qml
  core/routing/RouteStackView.qml
  core/routing/_BootSplash.qml
)
