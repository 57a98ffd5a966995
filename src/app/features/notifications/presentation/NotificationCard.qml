import QtQuick
import Quilvane

// One notice: a tinted tile with the type's icon, the title (with a teal dot
// while unread), the body and the time label. A tap opens its route; it does
// not mark the notice read.
QvCard {
    id: card

    property string title
    property string body
    property string timeLabel
    property bool unread: false
    // An AppColors entry and a Material icon name (NotificationsController).
    property string colorName: "blue"
    property string icon: "notifications_none"
    readonly property color accent: AppColors[colorName] || AppColors.blue

    signal activated()

    objectName: "notificationCard"
    padding: 14
    tapAction: function () { card.activated() }
    // Heard as seen: title, body and time (the texts inside are not read again).
    Accessible.name: [title, body, timeLabel].filter(t => t.length > 0).join(". ")

    Item {
        width: parent.width
        height: Math.max(tile.height, texts.implicitHeight)

        Rectangle {
            id: tile
            width: 42
            height: 42
            radius: 12
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
            Icon {
                anchors.centerIn: parent
                name: card.icon
                size: 22
                color: card.accent
            }
        }

        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            spacing: 3

            Row {
                width: parent.width
                spacing: 6
                QvText {
                    id: title
                    objectName: "notificationTitle"
                    Accessible.ignored: true
                    width: Math.min(implicitWidth, parent.width - (dot.visible ? dot.width + parent.spacing : 0))
                    text: card.title
                    textFormat: Text.PlainText
                    size: 15
                    weight: 700
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    id: dot
                    objectName: "notificationUnreadDot"
                    visible: card.unread
                    width: 8
                    height: 8
                    radius: 4
                    color: AppColors.teal
                    y: Math.max(0, (Math.min(title.implicitHeight, title.font.pixelSize * 1.4) - height) / 2)
                }
            }
            QvText {
                width: parent.width
                visible: text.length > 0
                Accessible.ignored: true
                text: card.body
                textFormat: Text.PlainText
                size: 13
                color: AppColors.textMuted
                wrapMode: Text.Wrap
            }
            QvText {
                width: parent.width
                visible: text.length > 0
                Accessible.ignored: true
                topPadding: 2
                text: card.timeLabel
                textFormat: Text.PlainText
                size: 12
                color: AppColors.textSoft
                elide: Text.ElideRight
            }
        }
    }
}
