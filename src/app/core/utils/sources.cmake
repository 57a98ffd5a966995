# core/utils: small coroutine helpers and the logging categories.
list(APPEND APP_SOURCES
  core/utils/all_or_timeout.cpp
  core/utils/all_or_timeout.h
  core/utils/avatar_rules.cpp
  core/utils/avatar_rules.h
  core/utils/detached.cpp
  core/utils/detached.h
  core/utils/log_categories.cpp
  core/utils/log_categories.h
  core/utils/words.h
)
