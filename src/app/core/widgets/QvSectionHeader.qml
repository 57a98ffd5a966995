import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quilvane

// A section's title row: the title (sectionTitle) over the free width, then
// the drop-down trigger when given, then a text button with actionLabel and a
// chevron when actionLabel is given. The button runs `action`; without one it
// shows disabled. The trigger and the button are in the row only when given
// (an absent one would still cost every frame as a hidden item).
RowLayout {
    id: root

    property string title
    property string actionLabel
    property var action: null
    // A QvPillDropdown (or any trigger) placed before the button.
    property Item dropdown: null

    width: parent ? parent.width : implicitWidth
    spacing: 8

    // Into the row, before the button (which is made once the header is complete).
    onDropdownChanged: if (dropdown) dropdown.parent = root

    QvText {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        textStyle: "sectionTitle"
        text: root.title
        wrapMode: Text.WordWrap
    }

    OnDemand {
        target: root
        active: root.actionLabel.length > 0
        component: T.AbstractButton {
            id: actionButton
            enabled: typeof root.action === "function"
            Layout.alignment: Qt.AlignVCenter
            leftPadding: 8
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            implicitWidth: Math.max(44, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(44, implicitContentHeight)
            Accessible.name: root.actionLabel
            onClicked: root.action()

            readonly property color _tint: enabled ? AppColors.tealDark : AppColors.textSoft

            contentItem: Row {
                spacing: 2
                QvText {
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                    text: root.actionLabel
                    size: 13
                    weight: 600
                    color: actionButton._tint
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    size: 18
                    color: actionButton._tint
                }
            }
            // The tint and the focus outline, made only while the pointer or
            // the keyboard focus is on the button.
            OnDemand {
                target: actionButton
                active: actionButton.hovered || actionButton.pressed || actionButton.visualFocus
                onItemChanged: actionButton.background = item
                // The tint is in the colour's alpha, not the item's opacity,
                // so the outline shows on its own under the keyboard focus.
                component: Rectangle {
                    radius: 10
                    color: Qt.rgba(AppColors.tealDark.r, AppColors.tealDark.g, AppColors.tealDark.b,
                                   !actionButton.enabled ? 0 : (actionButton.pressed ? 0.12 : (actionButton.hovered ? 0.06 : 0)))
                    border.width: actionButton.visualFocus ? 2 : 0
                    border.color: AppColors.teal
                }
            }

            HoverHandler { cursorShape: actionButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }
}
