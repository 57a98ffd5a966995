import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quilvane

// A modal sheet that rises from the bottom of the window: surface with rounded
// top corners and a drag handle; at most 640 wide, centred on wide windows.
// The content (children) sets the height. Open it with open(); finish(result)
// closes it and emits finished(result) once; closing it any other way (Escape,
// a tap outside, dragging the handle down) emits finished(undefined).
Popup {
    id: root

    default property alias content: body.data
    property real maxWidth: 640
    property bool _finished: false

    signal finished(var result)

    function finish(result) {
        if (_finished)
            return
        _finished = true
        finished(result)
        close()
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width, maxWidth) : maxWidth
    x: parent ? (parent.width - width) / 2 : 0
    // Standing on the window's bottom edge once risen.
    readonly property real _restY: parent ? parent.height - height : 0
    y: _restY
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    padding: 0
    topPadding: 28
    bottomPadding: 16
    font: AppTypography.ui

    // The control that had the keyboard focus when the sheet opened gets it
    // back when the sheet closes (the popup would leave it on the window).
    property Item _opener: null
    property int _openerReason: Qt.OtherFocusReason
    readonly property Item opener: _opener
    readonly property int openerReason: _openerReason
    // Set before open() when this sheet follows another one (a menu entry
    // that opens a second sheet): the focus then goes back to what opened
    // the first, since the entry has gone with its sheet.
    property Item returnFocusTo: null
    property int returnFocusReason: Qt.OtherFocusReason

    onAboutToShow: {
        // The last closing slid the sheet below the window, and nothing may
        // have moved since to bring the position back (a sheet kept while
        // its screen was covered by another): it opens at rest again.
        y = Qt.binding(function() { return root._restY })
        _finished = false
        _opener = returnFocusTo ? returnFocusTo : (parent ? parent.Window.activeFocusItem : null)
        _openerReason = returnFocusTo ? returnFocusReason : FocusReturn.reasonOf(_opener)
        returnFocusTo = null
    }
    onClosed: {
        if (!_finished) {
            _finished = true
            finished(undefined)
        }
        FocusReturn.restore(_opener, _openerReason, null)
        _opener = null
    }

    contentItem: Item {
        implicitHeight: body.implicitHeight
        implicitWidth: body.implicitWidth
        Column {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }

    background: Item {
        QvSurface {
            anchors.fill: parent
            radius: AppTheme.sheetRadius
            squareBottom: true
            elevated: true
        }
        // The drag handle: drag down to dismiss.
        Rectangle {
            width: 36
            height: 4
            radius: 2
            color: AppColors.border
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 10
        }
        MouseArea {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 28
            cursorShape: Qt.OpenHandCursor
            property real startY: 0
            onPressed: mouse => startY = mouse.y
            onReleased: mouse => { if (mouse.y - startY > 40) root.close() }
        }
    }

    T.Overlay.modal: Rectangle {
        color: AppColors.isDark ? "#99000000" : "#660F1C2E"
    }

    enter: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; to: root._restY; duration: 260; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "y"; to: root.parent ? root.parent.height : 0; duration: 180; easing.type: Easing.InCubic }
    }
}
