# features/clients: the client model, API and providers; the clients list, the client detail and the new-client form.
list(APPEND APP_SOURCES
  features/clients/data/client_models.cpp
  features/clients/data/client_models.h
  features/clients/data/client_providers.cpp
  features/clients/data/client_providers.h
  features/clients/data/clients_api.cpp
  features/clients/data/clients_api.h
  features/clients/presentation/add_client_controller.cpp
  features/clients/presentation/add_client_controller.h
  features/clients/presentation/client_detail_controller.cpp
  features/clients/presentation/client_detail_controller.h
  features/clients/presentation/client_labels.cpp
  features/clients/presentation/client_labels.h
  features/clients/presentation/clients_controller.cpp
  features/clients/presentation/clients_controller.h
)
list(APPEND APP_QML
  features/clients/presentation/AddClientScreen.qml
  features/clients/presentation/ClientCard.qml
  features/clients/presentation/ClientDetailScreen.qml
  features/clients/presentation/ClientsScreen.qml
  features/clients/presentation/MetaChip.qml
)
