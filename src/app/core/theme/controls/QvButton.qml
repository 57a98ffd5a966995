import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// The app's button. variant: "filled" (the main action), "tonal" (a quieter
// accent), "outlined" (secondary) or "text" (low emphasis). destructive turns
// it red (delete, sign out). busy shows a small spinner and ignores taps and
// keys: the button is disabled meanwhile (so assistive technology hears that
// it is unavailable) but keeps its busy look, and its keyboard focus comes
// back when the work ends. Enter, Return and Space activate it.
Button {
    id: root

    property string variant: "filled"
    property bool destructive: false
    property bool busy: false
    property string iconName: ""

    // The label's colour while available, and the outline's ("outlined"):
    // the variant's by default; a button on a dark panel sets its own.
    property color labelColor: {
        switch (variant) {
        case "filled": return destructive ? "#FFFFFF" : AppTheme.onPrimary
        case "outlined": return destructive ? AppColors.red : AppColors.ink
        default: return _accentText
        }
    }
    property color outlineColor: destructive ? AppColors.red : (hovered && enabled ? AppColors.textSoft : AppColors.border)

    // Disabled by its user, not merely busy.
    readonly property bool _unavailable: !enabled && !busy
    readonly property color _accent: destructive ? AppColors.red : AppColors.teal
    readonly property color _accentText: destructive ? AppColors.red : AppColors.tealDark
    readonly property color _foreground: _unavailable ? AppColors.textSoft : labelColor
    readonly property color _fill: {
        if (variant === "text" || variant === "outlined")
            return "transparent"
        if (_unavailable)
            return AppColors.muted
        if (variant === "tonal")
            return destructive ? AppColors.redSoft : AppColors.tealSoft
        return _accent
    }
    // Hover and press darken (light theme) or lighten (dark theme) the fill.
    readonly property color _stateLayer: AppColors.isDark ? "#FFFFFF" : (variant === "filled" ? "#000000" : _accentText)
    readonly property real _stateOpacity: busy ? 0.14 : (!enabled ? 0 : (pressed ? 0.14 : (hovered ? 0.08 : 0)))

    implicitHeight: AppTheme.controlHeight
    implicitWidth: Math.max(implicitHeight + 24, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: variant === "text" ? 12 : 20
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font: AppTypography.uiSized(14, 600, 0.1)

    Accessible.name: text

    // The State puts the user's own `enabled` back when the work ends.
    states: State {
        when: root.busy
        PropertyChanges { target: root; enabled: false }
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
    Row {
        id: content
        spacing: 8
        anchors.centerIn: parent
        QvSpinner {
            visible: root.busy
            width: 18
            height: 18
            color: root._foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon {
            visible: root.iconName.length > 0 && !root.busy
            name: root.iconName
            size: 18
            color: root._foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.text
            font: root.font
            color: root._foreground
            textFormat: Text.PlainText
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    }


    background: Rectangle {
        radius: 12
        color: root._fill
        border.width: root.variant === "outlined" ? 1 : 0
        border.color: root.outlineColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root._stateLayer
            opacity: root._stateOpacity
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 120 } }
        }
        // Keyboard focus ring.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            opacity: 0.55
            visible: root.visualFocus
        }
    }
}
