import QtQuick
import Quilvane

// One booking in the list: client, service, price and status on top; time,
// duration and staff in a strip below; the note when there is one. Light on
// purpose (the list recycles it while scrolling): one surface, one shadow.
// A tap, Enter or Space opens the booking.
Item {
    id: card

    required property string bookingId
    required property string clientName
    required property string clientInitials
    required property string serviceName
    required property string staffName
    required property string staffInitial
    required property string time
    required property string durationLabel
    required property string priceFormatted
    required property string statusLabel
    required property color statusBackground
    required property color statusForeground
    required property color accent
    required property color staffColor
    required property bool hasNote
    required property string note

    signal activated(string bookingId)

    implicitHeight: surface.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: clientName + ", " + serviceName + ", " + time + ", " + statusLabel
    Accessible.onPressAction: activated(bookingId)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            card.activated(card.bookingId)
        }
    }

    // A soft shadow: navy at 4 %, 6 below.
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

        Column {
            id: content
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            Row {
                width: parent.width
                spacing: 12

                QvAvatar {
                    size: 44
                    initials: card.clientInitials
                    color: card.accent
                    anchors.verticalCenter: parent.verticalCenter
                }

                Column {
                    width: parent.width - 44 - 12 - side.width - 12 - chevron.width - 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    QvText {
                        width: parent.width
                        text: card.clientName
                        size: 15
                        weight: 600
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    QvText {
                        width: parent.width
                        text: card.serviceName
                        size: 13
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                Column {
                    id: side
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    QvText {
                        anchors.right: parent.right
                        text: card.priceFormatted
                        textStyle: "money"
                        size: 16
                    }
                    QvStatusBadge {
                        anchors.right: parent.right
                        label: card.statusLabel
                        background: card.statusBackground
                        foreground: card.statusForeground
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

            Rectangle {
                width: parent.width
                height: 34
                radius: 10
                color: AppColors.background

                Row {
                    x: 10
                    width: parent.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Icon {
                        name: "schedule"
                        size: 16
                        color: AppColors.tealDark
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        id: when
                        text: card.time + " · " + card.durationLabel
                        size: 13
                        weight: 600
                        anchors.verticalCenter: parent.verticalCenter
                        maximumLineCount: 1
                    }
                    Rectangle {
                        width: 1
                        height: 16
                        color: AppColors.border
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvAvatar {
                        size: 18
                        initials: card.staffInitial
                        color: card.staffColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    QvText {
                        width: Math.max(0, parent.width - x)
                        text: card.staffName
                        size: 13
                        color: AppColors.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            QvText {
                visible: card.hasNote
                width: parent.width
                text: card.note
                size: 13
                color: AppColors.textSoft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            id: tap
            onTapped: card.activated(card.bookingId)
        }
    }
}
