# core/shell: the tabbed shell.
list(APPEND APP_SOURCES
  core/shell/shell_layout.cpp
  core/shell/shell_layout.h
)
list(APPEND APP_QML
  core/shell/AppShell.qml
)
