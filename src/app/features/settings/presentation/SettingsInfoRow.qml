import QtQuick
import QtQuick.Layouts
import Quilvane

// A read-only settings row: icon, bold title over a muted subtitle.
RowLayout {
    id: row
    property string icon
    property string title
    property string subtitle

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ": " + subtitle

    Icon {
        name: row.icon
        size: 22
        color: AppColors.tealDark
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        QvText {
            Layout.fillWidth: true
            text: row.title
            weight: 700
            elide: Text.ElideRight
        }
        QvText {
            Layout.fillWidth: true
            text: row.subtitle
            size: 13
            color: AppColors.textMuted
            wrapMode: Text.Wrap
        }
    }
}
