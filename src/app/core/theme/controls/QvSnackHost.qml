import QtQuick
import Quilvane

// The application's one snack-bar host: put it once above all screens (it
// outlives them, so a message shown just before a screen closes stays). Bars
// float 16 from the sides and 12 from the bottom; one shows at a time, the
// rest wait in order. show() returns nothing; the action runs at most once.
Item {
    id: root

    property int defaultDuration: 4000
    property var _queue: []

    function show(message, actionLabel, onAction, duration) {
        _queue.push({ message: String(message), actionLabel: actionLabel ? String(actionLabel) : "",
                      onAction: onAction, duration: duration > 0 ? duration : defaultDuration })
        if (!bar.showing)
            _next()
    }
    function dismiss() { bar.showing = false; timer.stop(); afterHide.restart() }

    function _next() {
        if (_queue.length === 0)
            return
        const item = _queue.shift()
        bar.message = item.message
        bar.actionLabel = item.actionLabel
        bar.pendingAction = item.onAction
        bar.showing = true
        timer.interval = item.duration
        timer.restart()
    }

    anchors.fill: parent
    z: 1000

    Timer {
        id: timer
        onTriggered: root.dismiss()
    }
    Timer {
        id: afterHide
        interval: Motion.reduced ? 0 : 200
        onTriggered: root._next()
    }

    QvSnackBar {
        id: bar
        property bool showing: false
        property var pendingAction
        width: Math.min(implicitWidth, root.width - 2 * AppTheme.snackBarSideInset)
        anchors.horizontalCenter: parent.horizontalCenter
        y: showing ? root.height - height - AppTheme.snackBarBottomInset : root.height + 8
        opacity: showing ? 1 : 0
        visible: opacity > 0
        Behavior on y { enabled: !Motion.reduced; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 180 } }
        onActionTriggered: {
            const action = pendingAction
            pendingAction = undefined
            root.dismiss()
            if (typeof action === "function")
                action()
        }
    }
}
