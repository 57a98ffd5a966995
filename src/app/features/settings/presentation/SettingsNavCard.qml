import QtQuick
import QtQuick.Layouts
import Quilvane

// A tappable settings card: icon, title over a muted subtitle, chevron.
QvCard {
    id: card
    property string icon
    property color iconColor: AppColors.tealDark
    property string title
    property string subtitle

    Accessible.name: title
    Accessible.description: subtitle

    RowLayout {
        width: card.availableWidth
        spacing: 14
        Icon {
            name: card.icon
            size: 24
            color: card.iconColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QvText {
                Layout.fillWidth: true
                text: card.title
                weight: 700
                elide: Text.ElideRight
            }
            QvText {
                Layout.fillWidth: true
                text: card.subtitle
                size: 13
                color: AppColors.textMuted
                elide: Text.ElideRight
            }
        }
        Icon {
            name: "chevron_right"
            size: 22
            color: AppColors.textSoft
        }
    }
}
