# features/more: the More tab.
list(APPEND APP_SOURCES
  features/more/application/more_menu.cpp
  features/more/application/more_menu.h
  features/more/presentation/more_controller.cpp
  features/more/presentation/more_controller.h
)
list(APPEND APP_QML
  features/more/presentation/MenuStubScreen.qml
  features/more/presentation/MoreMenuTile.qml
  features/more/presentation/MoreScreen.qml
)
