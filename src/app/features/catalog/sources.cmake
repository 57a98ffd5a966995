# features/catalog: services, staff and categories.
list(APPEND APP_SOURCES
  features/catalog/data/catalog_api.cpp
  features/catalog/data/catalog_api.h
  features/catalog/data/catalog_models.cpp
  features/catalog/data/catalog_models.h
  features/catalog/data/catalog_providers.cpp
  features/catalog/data/catalog_providers.h
)
