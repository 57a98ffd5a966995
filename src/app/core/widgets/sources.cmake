# core/widgets: shared widgets.
list(APPEND APP_SOURCES
  core/widgets/balanced_text.cpp
  core/widgets/balanced_text.h
  core/widgets/brand_mark_images.cpp
  core/widgets/brand_mark_images.h
  core/widgets/network_image.cpp
  core/widgets/network_image.h
  core/widgets/sideways_wheel.cpp
  core/widgets/sideways_wheel.h
  core/widgets/snack_host.cpp
  core/widgets/snack_host.h
)
list(APPEND APP_QML
  core/widgets/BalancedText.qml
  core/widgets/OnDemand.qml
  core/widgets/SheetOnDemand.qml
  core/widgets/QvAvatar.qml
  core/widgets/QvBone.qml
  core/widgets/QvBrandMark.qml
  core/widgets/QvCard.qml
  core/widgets/QvChipRow.qml
  core/widgets/QvNetworkImage.qml
  core/widgets/QvPillDropdown.qml
  core/widgets/QvSectionHeader.qml
  core/widgets/QvShimmer.qml
  core/widgets/QvSkeletonList.qml
  core/widgets/QvStatusBadge.qml
  core/widgets/ShimmerPaint.qml
  core/widgets/SkeletonCard.qml
  core/widgets/SnackOverlay.qml
)
