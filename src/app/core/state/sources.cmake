# core/state: the provider container and its bridge to QML.
list(APPEND APP_SOURCES
  core/state/async_value.h
  core/state/in_flight_ids.h
  core/state/provider_container.cpp
  core/state/provider_container.h
  core/state/provider_container_impl.h
  core/state/provider_watcher.cpp
  core/state/provider_watcher.h
  core/state/row_list_model.cpp
  core/state/row_list_model.h
  core/state/state_notifier.h
)
