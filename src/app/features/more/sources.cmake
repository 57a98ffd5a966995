# features/more: the More tab.
list(APPEND APP_QML
  features/more/presentation/MenuStubScreen.qml
)
