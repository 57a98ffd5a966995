import QtQuick
import Quilvane

// The card: the content inside `padding`, on `color` (AppColors.surface), with
// a 1 px AppColors.border outline, corner radius 16 and a soft navy shadow.
// With a tapAction the card is tappable: it shows the press feedback (ink and
// a 0.97 press scale), takes keyboard focus and runs tapAction on a tap,
// Enter or Space; without one it does not react.
Item {
    id: root

    default property alias content: body.data
    property real padding: 16
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property color color: AppColors.surface
    property var tapAction: null
    readonly property bool tappable: typeof tapAction === "function"
    readonly property real radius: 16
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)

    signal tapped()

    width: parent ? parent.width : implicitWidth
    implicitWidth: body.childrenRect.width + leftPadding + rightPadding
    implicitHeight: body.childrenRect.y + body.childrenRect.height + topPadding + bottomPadding

    activeFocusOnTab: tappable
    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Accessible.onPressAction: _tap()
    Keys.onPressed: event => {
        if (tappable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            event.accepted = true
            _tap()
        }
    }

    function _tap() {
        if (!tappable)
            return
        tapped()
        tapAction()
    }

    Pressable {
        id: press
        anchors.fill: parent
        pressEnabled: root.tappable
        pressedScale: 0.97

        Item {
            // A soft shadow below the card: AppColors.navy at about 4 %,
            // 6 down, spread like a 16 px blur.
            Repeater {
                model: [{ s: 2, a: 0.016 }, { s: 6, a: 0.012 }, { s: 11, a: 0.008 }, { s: 16, a: 0.005 }]
                Rectangle {
                    x: -modelData.s
                    y: 6 - modelData.s
                    width: parent.width + 2 * modelData.s
                    height: parent.height + 2 * modelData.s
                    radius: root.radius + modelData.s
                    color: Qt.rgba(AppColors.navy.r, AppColors.navy.g, AppColors.navy.b, modelData.a)
                }
            }

            Rectangle {
                id: surface
                anchors.fill: parent
                radius: root.radius
                color: root.color
                border.width: 1
                border.color: AppColors.border
            }

            // Ink: hover and press on tappable cards, and the focus ring.
            Rectangle {
                anchors.fill: parent
                radius: root.radius
                visible: root.tappable
                color: AppColors.isDark ? "#FFFFFF" : AppColors.navy
                opacity: !root.tappable ? 0 : (press.pressed || tap.pressed ? 0.07 : (hover.hovered ? 0.035 : 0))
                Behavior on opacity { NumberAnimation { duration: Motion.reduced ? 0 : 120 } }
            }
            Rectangle {
                objectName: "focusRing"
                anchors.fill: parent
                anchors.margins: -3
                radius: root.radius + 3
                color: "transparent"
                border.width: 2
                border.color: AppColors.teal
                visible: root.activeFocus
            }

            Item {
                id: body
                x: root.leftPadding
                y: root.topPadding
                width: root.availableWidth
                height: Math.max(0, parent.height - root.topPadding - root.bottomPadding)
            }
        }
    }

    HoverHandler {
        id: hover
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: root.tappable
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root._tap()
    }
}
