# features/clients: the client model, API and providers.
list(APPEND APP_SOURCES
  features/clients/data/client_models.cpp
  features/clients/data/client_models.h
  features/clients/data/client_providers.cpp
  features/clients/data/client_providers.h
  features/clients/data/clients_api.cpp
  features/clients/data/clients_api.h
)
