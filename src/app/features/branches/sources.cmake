# features/branches: the branches' details.
list(APPEND APP_SOURCES
  features/branches/data/branch_detail.cpp
  features/branches/data/branch_detail.h
  features/branches/data/branches_api.cpp
  features/branches/data/branches_api.h
  features/branches/data/branches_providers.cpp
  features/branches/data/branches_providers.h
  features/branches/presentation/branches_controller.cpp
  features/branches/presentation/branches_controller.h
)
list(APPEND APP_QML
  features/branches/presentation/BranchesScreen.qml
)
