import QtQuick
import QtQuick.Layouts
import Quilvane

// One menu entry: a part of its section's card (rounded at the section's
// ends), the icon on the section's soft colour, label, subtitle, chevron.
Item {
    id: tile
    property string label
    property string subtitle
    property string icon
    property color accent
    property color soft
    property bool first: false
    property bool last: false
    signal activated()

    implicitHeight: Math.max(62, row.implicitHeight + 24)
    // The section's card is drawn piecewise: each tile shows its slice of it.
    clip: true

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: subtitle
    Accessible.onPressAction: activated()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            tile.activated()
        }
    }

    TapHandler { id: ink; onTapped: tile.activated() }
    HoverHandler { id: hover }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: tile.first ? 0 : -20
        anchors.bottomMargin: tile.last ? 0 : -20
        radius: 16
        color: ink.pressed ? AppColors.muted
             : (hover.hovered ? Qt.tint(AppColors.surface, Qt.rgba(0.5, 0.5, 0.5, 0.06)) : AppColors.surface)
        border.width: 1
        border.color: AppColors.border
    }
    // The line and the focus ring exist only while they show (the last
    // entry has no line); the row above them keeps the paint order.
    // The line between two entries starts under the labels.
    OnDemand {
        target: tile
        active: !tile.last
        component: Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 66
            height: 1
            color: AppColors.border
        }
    }
    OnDemand {
        target: tile
        active: tile.activeFocus
        component: Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: 2
            radius: 14
            color: "transparent"
            border.width: 2
            border.color: AppColors.teal
            opacity: 0.55
        }
    }

    RowLayout {
        id: row
        z: 1
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 12
        spacing: 14
        Rectangle {
            width: 38
            height: 38
            radius: 11
            color: tile.soft
            Icon { anchors.centerIn: parent; name: tile.icon; size: 20; color: tile.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            QvText {
                Layout.fillWidth: true
                text: tile.label
                weight: 700
                elide: Text.ElideRight
            }
            QvText {
                Layout.fillWidth: true
                visible: tile.subtitle.length > 0
                text: tile.subtitle
                size: 13
                color: AppColors.textMuted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Icon { name: "chevron_right"; size: 22; color: AppColors.textSoft }
    }
}
