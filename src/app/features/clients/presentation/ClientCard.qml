import QtQuick
import Quilvane

// One client in the list: avatar, name with the tag pill, phone and e-mail,
// the visit, last-visit and spent chips, and the notes line when the client
// has notes (an empty line for empty ones). The whole card opens the client;
// Enter and Space too.
Item {
    id: card

    required property string clientId
    required property string name
    required property string initials
    required property color color
    required property string tagLabel
    required property color tagBackground
    required property color tagForeground
    required property string phone
    required property string email
    required property string visitsLabel
    required property string lastVisitLabel
    required property string spent
    required property bool hasNotes
    required property string notes

    signal activated(string clientId)

    implicitHeight: surface.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name + ", " + tagLabel + ", " + visitsLabel
    Accessible.onPressAction: activated(clientId)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            card.activated(card.clientId)
        }
    }

    Rectangle {
        anchors.fill: surface
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        radius: 16
        color: AppColors.navy
        opacity: 0.04
        scale: surface.scale
    }

    Rectangle {
        id: surface
        objectName: "focusRing" // its outline shows the keyboard focus
        width: card.width
        implicitHeight: content.implicitHeight + 28
        radius: 16
        color: AppColors.surface
        border.width: card.activeFocus ? 2 : 1
        border.color: card.activeFocus ? AppColors.teal : AppColors.border
        scale: tap.pressed && !Motion.reduced ? 0.97 : 1
        Behavior on scale { enabled: !Motion.reduced; NumberAnimation { duration: 120 } }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppColors.text
            opacity: tap.pressed ? 0.06 : (hover.hovered ? 0.025 : 0)
        }

        Row {
            id: content
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12

            QvAvatar {
                size: 46
                initials: card.initials
                color: card.color
            }

            Column {
                width: parent.width - 46 - 12 - chevron.width - 12
                spacing: 3

                Row {
                    width: parent.width
                    spacing: 8
                    QvText {
                        width: Math.min(implicitWidth, parent.width - pill.width - 8)
                        text: card.name
                        size: 15
                        weight: 600
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Rectangle {
                        id: pill
                        width: tag.implicitWidth + 14
                        height: 20
                        radius: 10
                        color: card.tagBackground
                        anchors.verticalCenter: parent.verticalCenter
                        QvText {
                            id: tag
                            anchors.centerIn: parent
                            text: card.tagLabel
                            size: 11
                            weight: 700
                            color: card.tagForeground
                        }
                    }
                }
                QvText {
                    width: parent.width
                    text: card.phone
                    size: 13
                    color: AppColors.textMuted
                    wrapMode: Text.Wrap
                }
                QvText {
                    width: parent.width
                    text: card.email
                    size: 13
                    color: AppColors.textMuted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Item { width: 1; height: 4 }
                Flow {
                    width: parent.width
                    spacing: 8
                    MetaChip {
                        iconName: "event"
                        label: card.visitsLabel
                    }
                    MetaChip {
                        visible: card.lastVisitLabel.length > 0
                        iconName: "schedule"
                        label: card.lastVisitLabel
                    }
                    MetaChip {
                        iconName: "payments"
                        label: card.spent
                        highlight: true
                    }
                }
                Item { width: 1; height: card.hasNotes ? 4 : 0 }
                QvText {
                    visible: card.hasNotes
                    width: parent.width
                    text: card.notes
                    size: 13
                    color: AppColors.textSoft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            Icon {
                id: chevron
                name: "chevron_right"
                size: 20
                color: AppColors.textSoft
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: tap
            onTapped: card.activated(card.clientId)
        }
    }
}
