import QtQuick
import QtQuick.Layouts
import Quilvane

// One floating snack bar: navy, rounded 14, white message and an optional
// action. The application's snack bars are shown by SnackOverlay (SnackHost); use this only for previews.
Rectangle {
    id: root

    property string message
    property string actionLabel
    signal actionTriggered()

    implicitWidth: Math.min(560, row.implicitWidth + 32)
    implicitHeight: Math.max(48, row.implicitHeight + 24)
    radius: AppTheme.snackBarRadius
    color: AppColors.navy

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: root.actionLabel.length > 0 ? 6 : 16
        spacing: 8
        Text {
            text: root.message
            color: "#FFFFFF"
            font: AppTypography.uiSized(14, 500)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        QvButton {
            visible: root.actionLabel.length > 0
            text: root.actionLabel
            variant: "text"
            implicitHeight: 36
            // On navy the accent reads best as the bright teal in both themes.
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: "#2DD4BF"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: root.actionTriggered()
        }
    }
}
