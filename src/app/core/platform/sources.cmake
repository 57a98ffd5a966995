# core/platform: the method channels to the host's plug-ins.
list(APPEND APP_SOURCES
  core/platform/method_channel.cpp
  core/platform/method_channel.h
  core/platform/secure_store.cpp
  core/platform/secure_store.h
)
