import QtQuick
import QtQuick.Templates as T
import Quilvane

// A tappable area of the dashboard (rows, tiles, header buttons): the content
// on an optional fill, with hover and press ink in its corners and a focus
// ring. It takes keyboard focus; Enter and Space activate it.
T.AbstractButton {
    id: root

    property real radius: 12
    property color fill: "transparent"
    property bool darkInk: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: root.radius
        color: root.fill
    }

    // The ink and the focus ring exist only while they show: the dashboard
    // holds dozens of these, and a hidden item still costs every frame.
    OnDemand {
        target: root.background
        active: root.pressed || root.hovered
        component: Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.darkInk || AppColors.isDark ? "#FFFFFF" : AppColors.navy
            opacity: root.pressed ? 0.08 : (root.hovered ? 0.04 : 0)
        }
    }
    OnDemand {
        target: root.background
        active: root.visualFocus
        component: Rectangle {
            objectName: "focusRing"
            z: 1
            anchors.fill: parent
            anchors.margins: -2
            radius: root.radius + 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
