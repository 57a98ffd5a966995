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

    // The fill, the ink and the focus ring exist only while they show: the
    // dashboard holds dozens of these, and a hidden or transparent item still
    // costs every frame. All three sit below the content, in the background's
    // place (inside the insets).
    OnDemand {
        target: root
        active: root.fill.a > 0
        component: Rectangle {
            z: -1
            x: root.leftInset
            y: root.topInset
            width: root.width - root.leftInset - root.rightInset
            height: root.height - root.topInset - root.bottomInset
            radius: root.radius
            color: root.fill
        }
    }
    OnDemand {
        target: root
        active: root.pressed || root.hovered
        component: Rectangle {
            z: -1
            x: root.leftInset
            y: root.topInset
            width: root.width - root.leftInset - root.rightInset
            height: root.height - root.topInset - root.bottomInset
            radius: root.radius
            color: root.darkInk || AppColors.isDark ? "#FFFFFF" : AppColors.navy
            opacity: root.pressed ? 0.08 : (root.hovered ? 0.04 : 0)
        }
    }
    OnDemand {
        target: root
        active: root.visualFocus
        component: Rectangle {
            objectName: "focusRing"
            z: -0.5
            x: root.leftInset - 2
            y: root.topInset - 2
            width: root.width - root.leftInset - root.rightInset + 4
            height: root.height - root.topInset - root.bottomInset + 4
            radius: root.radius + 2
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
