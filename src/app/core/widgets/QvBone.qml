import QtQuick
import Quilvane

// A skeleton block in AppColors.skeleton: a circle of diameter `height` when
// `circle` is set, else a rounded block as wide as given (the available width
// by default). Inside a QvShimmer it shows the shimmer's band.
ShimmerPaint {
    id: root

    property bool circle: false

    width: circle ? height : (parent ? parent.width : 0)
    radius: circle ? height / 2 : 6
    color: AppColors.skeleton
}
