# features/company: the company profile.
list(APPEND APP_SOURCES
  features/company/data/company_api.cpp
  features/company/data/company_api.h
  features/company/data/company_profile.cpp
  features/company/data/company_profile.h
  features/company/data/company_providers.cpp
  features/company/data/company_providers.h
  features/company/presentation/company_controller.cpp
  features/company/presentation/company_controller.h
)
list(APPEND APP_QML
  features/company/presentation/CompanyScreen.qml
)
