# features/catalog: services, staff, categories and sub-categories.
list(APPEND APP_SOURCES
  features/catalog/data/catalog_api.cpp
  features/catalog/data/catalog_api.h
  features/catalog/data/catalog_models.cpp
  features/catalog/data/catalog_models.h
  features/catalog/data/catalog_providers.cpp
  features/catalog/data/catalog_providers.h
  features/catalog/presentation/categories_controller.cpp
  features/catalog/presentation/categories_controller.h
  features/catalog/presentation/services_controller.cpp
  features/catalog/presentation/services_controller.h
  features/catalog/presentation/services_filter.cpp
  features/catalog/presentation/services_filter.h
  features/catalog/presentation/staff_controller.cpp
  features/catalog/presentation/staff_controller.h
)
list(APPEND APP_QML
  features/catalog/presentation/CategoriesScreen.qml
  features/catalog/presentation/CategoryChip.qml
  features/catalog/presentation/IconTile.qml
  features/catalog/presentation/RecordListBody.qml
  features/catalog/presentation/ServicesScreen.qml
  features/catalog/presentation/StaffScreen.qml
  features/catalog/presentation/SubcategoriesScreen.qml
)
