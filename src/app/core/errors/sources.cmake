# core/errors: the error types every area throws and shows (depends on nothing else).
list(APPEND APP_SOURCES
  core/errors/errors.cpp
  core/errors/errors.h
)
