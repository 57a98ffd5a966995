import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Quilvane

// A modal dialog centred over the window: rounded surface, title, body
// (the children) and a row of actions (buttons put in `actions`, laid out at
// the end). Escape and a tap outside close it unless `persistent`.
Dialog {
    id: root

    property bool persistent: false
    default property alias body: bodyColumn.data
    property alias actions: actionRow.data

    parent: T.Overlay.overlay
    modal: true
    // Takes the keyboard focus, so Tab and the arrows work in it, not behind it.
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 440)
    padding: 24
    topPadding: 22
    bottomPadding: 20
    closePolicy: persistent ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    font: AppTypography.ui

    // The control that had the keyboard focus when the dialog opened gets it
    // back when the dialog closes (the popup would leave it on the window).
    property Item _opener: null
    property int _openerReason: Qt.OtherFocusReason
    onAboutToShow: {
        _opener = parent ? parent.Window.activeFocusItem : null
        _openerReason = FocusReturn.reasonOf(_opener)
    }
    onClosed: {
        FocusReturn.restore(_opener, _openerReason, null)
        _opener = null
    }

    header: Item {
        implicitHeight: root.title.length > 0 ? titleText.implicitHeight + 24 : 0
        visible: root.title.length > 0
        QvText {
            id: titleText
            text: root.title
            textStyle: "titleLarge"
            wrapMode: Text.Wrap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 24
            anchors.rightMargin: 24
        }
    }

    contentItem: ColumnLayout {
        id: bodyColumn
        spacing: 12
    }

    footer: Item {
        implicitHeight: actionRow.children.length > 0 ? actionRow.implicitHeight + 20 : 0
        RowLayout {
            id: actionRow
            spacing: 8
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
        }
    }

    background: QvSurface {
        radius: AppTheme.dialogRadius
        elevated: true
    }

    T.Overlay.modal: Rectangle {
        color: AppColors.isDark ? "#99000000" : "#660F1C2E"
        Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 150 } }
    }

    enter: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 110 }
    }
}
