# core/layout: width frames and breakpoints.
list(APPEND APP_SOURCES
  core/layout/layout_frames.cpp
  core/layout/layout_frames.h
  core/layout/margin_wheel.cpp
  core/layout/margin_wheel.h
  core/layout/rest_at_top.cpp
  core/layout/rest_at_top.h
  core/layout/scene_hold.cpp
  core/layout/scene_hold.h
)
list(APPEND APP_QML
  core/layout/ReadableWidth.qml
  core/layout/WideFrame.qml
)
