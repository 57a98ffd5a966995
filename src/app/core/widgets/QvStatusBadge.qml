import QtQuick
import Quilvane

// A status pill: the label (11, weight 700) in `foreground` on `background`.
Rectangle {
    id: root

    property string label
    property color background: AppColors.muted
    property color foreground: AppColors.textMuted

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: height / 2
    color: background

    QvText {
        id: text
        anchors.centerIn: parent
        text: root.label
        size: 11
        weight: 700
        color: root.foreground
        maximumLineCount: 1
    }
}
