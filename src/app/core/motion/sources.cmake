# core/motion: animation curves and motion components.
list(APPEND APP_SOURCES
  core/motion/corner_caps.cpp
  core/motion/corner_caps.h
  core/motion/count_up.cpp
  core/motion/count_up.h
  core/motion/frame_pacing.cpp
  core/motion/frame_pacing.h
  core/motion/gradient_paint.cpp
  core/motion/gradient_paint.h
  core/motion/motion_curves.cpp
  core/motion/motion_curves.h
  core/motion/motion_loop.cpp
  core/motion/motion_loop.h
  core/motion/motion_poses.cpp
  core/motion/motion_poses.h
  core/motion/sheen_band.cpp
  core/motion/sheen_band.h
)
list(APPEND APP_QML
  core/motion/BreathingOrb.qml
  core/motion/CountUpText.qml
  core/motion/Delayed.qml
  core/motion/Entrance.qml
  core/motion/GrowIn.qml
  core/motion/HeartbeatDot.qml
  core/motion/Pressable.qml
  core/motion/Sheen.qml
)
