import QtQuick
import QtQuick.Layouts
import Quilvane

// One card of the loading list: an avatar bone, two text bones (their widths
// picked by `wide`) and a short bone at the end, on a card without shadow.
// Inside the list's shimmer the whole card takes the band (see ShimmerPaint).
ShimmerPaint {
    id: root

    property bool wide: true

    width: parent ? parent.width : 0
    implicitHeight: row.implicitHeight + 28
    radius: 16
    color: AppColors.surface
    border.width: inShimmer ? 0 : 1
    border.color: AppColors.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        QvBone {
            circle: true
            height: 40
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        Item {
            id: lines
            Layout.fillWidth: true
            implicitHeight: 31
            QvBone {
                y: 0
                height: 13
                width: lines.width * (root.wide ? 0.62 : 0.48)
            }
            QvBone {
                y: 21
                height: 10
                width: lines.width * (root.wide ? 0.40 : 0.55)
            }
        }
        QvBone {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 14
            width: 44
            height: 14
        }
    }
}
