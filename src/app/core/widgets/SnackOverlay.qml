import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quilvane

// Shows the application's snack bars (SnackHost): floating on AppColors.navy,
// 16 from the sides and 12 from the bottom, the message in white and the
// action in teal. Place one in the root view, after the screens. The bar
// stands in the window's popup layer above every sheet and dialog (a message
// about a sheet's work shows over it), as a layer of its own that takes no
// focus when it opens and no input outside the bar.
// The pointer resting on a bar holds its time-out; a swipe sideways or
// Escape dismisses it.
Item {
    id: root

    anchors.fill: parent

    readonly property bool showing: SnackHost.showing
    // The bar's distance from the window's bottom edge (it rises into place).
    property real _lift: 12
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

    // The action takes the focus once its layer is open (it may open only
    // now, or once the window is there).
    property bool _focusWanted: false
    function _focusAction() {
        _focusWanted = !layer.opened
        if (layer.opened)
            action.forceActiveFocus(Qt.TabFocusReason)
    }

    function _leave(forward) {
        const next = root.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    function _typing() {
        const item = root.Window.activeFocusItem
        return !!item && item.cursorPosition !== undefined
    }

    // The top edge of the highest sheet standing on the window's bottom
    // edge (the window's height when none is open). Dims fill the window
    // and are not sheets.
    readonly property real _sheetTop: {
        const overlay = layer.parent
        if (!overlay)
            return 0
        let top = overlay.height
        const own = layer.contentItem ? layer.contentItem.parent : null
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child === own || !child.visible || child.height >= overlay.height - 1)
                continue
            if (child.y + child.height >= overlay.height - 1)
                top = Math.min(top, child.y)
        }
        return top
    }

    // Whether the keyboard focus is in an open sheet or dialog (an item of
    // the popup layer other than this bar): it stays there.
    function _inPopup() {
        const overlay = layer.parent
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === layer.contentItem)
                return false
            if (item === overlay)
                return true
        }
        return false
    }

    T.Popup {
        id: layer
        objectName: "snackLayer"

        parent: T.Overlay.overlay
        // Sheets and dialogs stand at 0.
        z: 1000
        modal: false
        dim: false
        focus: false
        closePolicy: T.Popup.NoAutoClose
        // Opened once there is a window to show it in: a bar may be waiting
        // from before the root view had one.
        visible: T.Overlay.overlay !== null && (SnackHost.showing || bar.opacity > 0)
        x: 16
        // Over an open bottom sheet it floats just above the sheet, so the
        // sheet's lowest controls stay in reach.
        y: parent ? Math.min(parent.height - height - root._lift, root._sheetTop - height - 12) : 0
        width: parent ? Math.max(0, parent.width - 32) : 0
        height: bar.implicitHeight
        padding: 0
        background: null
        onOpened: {
            if (root._focusWanted && SnackHost.actionLabel.length > 0) {
                root._focusWanted = false
                action.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        onClosed: root._focusWanted = false
        contentItem: Rectangle {
            id: bar
            objectName: "snackBar"

            property real swipe: 0

            opacity: 0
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
                    // Tab goes on as if the bar were the window's last control
                    // (the popup layer would keep the focus on this one button).
                    Keys.onTabPressed: root._leave(true)
                    Keys.onBacktabPressed: root._leave(false)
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
    }

    // A new bar rises in; a closed one fades out.
    Connections {
        target: SnackHost
        function onCurrentChanged() {
            if (SnackHost.showing) {
                // A bar with an action (Undo) gives the action the keyboard
                // focus, so it is one key away; never from a field being typed
                // in or from an open sheet, and a plain message never takes it at
                // all. The focus goes back where it was when the bar closes.
                if (SnackHost.actionLabel.length > 0 && !root._typing() && !root._inPopup()) {
                    if (!action.activeFocus && !bar.activeFocus) {
                        root._returnFocusTo = root._lastFocus
                        root._returnReason = root._lastFocusReason
                    }
                    root._focusAction()
                }
                hide.stop()
                bar.swipe = 0
                if (Motion.reduced) {
                    bar.opacity = 1
                    root._lift = 12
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
        NumberAnimation { target: root; property: "_lift"; from: 0; to: 12; duration: 250; easing.type: Easing.OutCubic }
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
