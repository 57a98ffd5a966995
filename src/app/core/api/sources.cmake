# core/api: the REST client, its settings and the JSON reader.
list(APPEND APP_SOURCES
  core/api/api_client.cpp
  core/api/api_client.h
  core/api/api_config.cpp
  core/api/api_config.h
  core/api/api_path.cpp
  core/api/api_path.h
  core/api/api_providers.cpp
  core/api/api_providers.h
  core/api/data_list.h
  core/api/idempotency_key.cpp
  core/api/idempotency_key.h
  core/api/json_reader.cpp
  core/api/json_reader.h
  core/api/token_storage.cpp
  core/api/token_storage.h
)
