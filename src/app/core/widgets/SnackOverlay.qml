import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quilvane

// Shows the application's snack bars (SnackHost): floating on AppColors.navy,
// 16 from the sides and 12 from the bottom, the message in white and the
// action in teal. Place one over the whole window, above every screen.
// The pointer resting on a bar holds its time-out; a swipe sideways or
// Escape dismisses it.
Item {
    id: root

    anchors.fill: parent
    z: 1000

    readonly property bool showing: SnackHost.showing
    // A bar's time counts from the first frame of this window that shows it.
    readonly property var barWindow: root.Window.window
    onBarWindowChanged: SnackHost.setWindow(barWindow)
    // Where the keyboard focus was before a bar with an action took it: the
    // last control that held it (the one that made the change may have been
    // hidden by it, and shows again on Undo).
    property Item _lastFocus: null
    property int _lastFocusReason: Qt.OtherFocusReason
    property Item _returnFocusTo: null
    property int _returnReason: Qt.OtherFocusReason

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (item && item !== action && item !== bar && item !== root.Window.contentItem && item.visible) {
                root._lastFocus = item
                root._lastFocusReason = FocusReturn.reasonOf(item)
            }
        }
    }

    function _giveFocusBack() {
        const back = _returnFocusTo
        _returnFocusTo = null
        const now = root.Window.activeFocusItem
        const held = now === action || now === bar || !now || now === root.Window.contentItem || !now.visible
        if (held && back && back.visible && back.enabled)
            back.forceActiveFocus(_returnReason)
    }

    function _typing() {
        const item = root.Window.activeFocusItem
        return !!item && item.cursorPosition !== undefined
    }

    Rectangle {
        id: bar
        objectName: "snackBar"

        property real swipe: 0

        visible: SnackHost.showing || opacity > 0
        opacity: 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 12
        implicitHeight: Math.max(48, content.implicitHeight + 16)
        radius: 14
        color: AppColors.navy
        transform: Translate { x: bar.swipe }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: SnackHost.message

        Keys.onEscapePressed: SnackHost.dismissCurrent()

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: SnackHost.actionLabel.length > 0 ? 6 : 16
            spacing: 8

            QvText {
                Accessible.ignored: true
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                Layout.alignment: Qt.AlignVCenter
                text: SnackHost.message
                color: "#FFFFFF"
                wrapMode: Text.Wrap
            }

            T.AbstractButton {
                id: action
                objectName: "snackAction"
                visible: SnackHost.actionLabel.length > 0
                Layout.alignment: Qt.AlignVCenter
                leftPadding: 12
                rightPadding: 12
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: 40
                onClicked: SnackHost.triggerAction()
                Accessible.name: SnackHost.actionLabel
                contentItem: QvText {
                    Accessible.ignored: true
                    text: SnackHost.actionLabel
                    color: AppColors.teal
                    weight: 600
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: "#FFFFFF"
                        opacity: action.pressed ? 0.14 : (action.hovered ? 0.08 : 0)
                    }
                    Rectangle {
                        objectName: "focusRing"
                        anchors.fill: parent
                        radius: 10
                        color: "transparent"
                        border.width: 2
                        border.color: AppColors.teal
                        visible: action.visualFocus
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }

        HoverHandler {
            onHoveredChanged: SnackHost.setTimerPaused(hovered)
        }

        DragHandler {
            id: drag
            target: null
            yAxis.enabled: false
            onTranslationChanged: bar.swipe = translation.x
            onActiveChanged: {
                if (active)
                    return
                if (Math.abs(bar.swipe) > bar.width * 0.35)
                    SnackHost.dismissCurrent()
                bar.swipe = 0
            }
        }
    }

    // A new bar rises in; a closed one fades out.
    Connections {
        target: SnackHost
        function onCurrentChanged() {
            if (SnackHost.showing) {
                // A bar with an action (Undo) gives the action the keyboard
                // focus, so it is one key away; never from a field being typed
                // in, and a plain message never takes it at all. The focus goes
                // back where it was when the bar closes.
                if (SnackHost.actionLabel.length > 0 && !root._typing()) {
                    if (!action.activeFocus && !bar.activeFocus) {
                        root._returnFocusTo = root._lastFocus
                        root._returnReason = root._lastFocusReason
                    }
                    action.forceActiveFocus(Qt.TabFocusReason)
                }
                hide.stop()
                bar.swipe = 0
                if (Motion.reduced) {
                    bar.opacity = 1
                    bar.anchors.bottomMargin = 12
                } else {
                    appear.restart()
                }
            } else {
                // After the action has run (Undo shows the control again).
                if (root._returnFocusTo)
                    Qt.callLater(root._giveFocusBack)
                appear.stop()
                if (Motion.reduced)
                    bar.opacity = 0
                else
                    hide.restart()
            }
        }
    }

    ParallelAnimation {
        id: appear
        NumberAnimation { target: bar; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutCubic }
        NumberAnimation { target: bar; property: "anchors.bottomMargin"; from: 0; to: 12; duration: 250; easing.type: Easing.OutCubic }
    }
    NumberAnimation {
        id: hide
        target: bar
        property: "opacity"
        to: 0
        duration: 150
    }

    Component.onCompleted: {
        SnackHost.setWindow(barWindow)
        if (SnackHost.showing)
            bar.opacity = 1
    }
}
