# core/cache: the on-disk cache.
list(APPEND APP_SOURCES
  core/cache/disk_cache.cpp
  core/cache/disk_cache.h
)
