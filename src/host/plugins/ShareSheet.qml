import QtQuick
import QtQuick.Layouts
import Quilvane

// The share sheet's one view, in the app's look: what is shared, what can be
// done with it, and what came of the last action. Escape closes it.
Rectangle {
    id: root
    objectName: "shareSheet"
    required property QtObject sheet

    color: AppColors.surface
    implicitWidth: 440
    implicitHeight: content.implicitHeight + 2 * 24

    Shortcut {
        sequence: "Esc"
        onActivated: root.sheet.close()
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        QvText {
            objectName: "shareTitle"
            Layout.fillWidth: true
            text: root.sheet.subject.length > 0 ? root.sheet.subject : qsTr("Share")
            textStyle: "titleLarge"
            elide: Text.ElideRight
        }
        QvText {
            Layout.fillWidth: true
            visible: root.sheet.fileNames.length > 0
            text: root.sheet.fileNames.join("\n")
            color: AppColors.textMuted
            elide: Text.ElideMiddle
        }
        QvText {
            Layout.fillWidth: true
            visible: root.sheet.text.length > 0
            text: root.sheet.text
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            QvButton {
                objectName: "shareSave"
                visible: root.sheet.hasFiles
                focus: visible
                iconName: "download"
                text: qsTr("Save to Downloads")
                onClicked: root.sheet.saveToDownloads()
            }
            QvButton {
                objectName: "shareCopy"
                variant: "tonal"
                focus: !root.sheet.hasFiles
                iconName: "content_copy"
                text: qsTr("Copy")
                onClicked: root.sheet.copy()
            }
            QvButton {
                objectName: "shareShowInFolder"
                visible: root.sheet.hasFiles
                variant: "outlined"
                iconName: "folder_open"
                text: qsTr("Show in folder")
                onClicked: root.sheet.showInFolder()
            }
            QvButton {
                objectName: "shareClose"
                variant: "text"
                text: qsTr("Close")
                onClicked: root.sheet.close()
            }
        }
        // What the last action did: saved (with the file's name), copied, or
        // why it failed.
        Rectangle {
            objectName: "shareStatus"
            Layout.fillWidth: true
            visible: root.sheet.status.length > 0
            implicitHeight: statusRow.implicitHeight + 20
            radius: 12
            color: root.sheet.failed ? AppColors.redSoft : AppColors.tealSoft
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.sheet.status

            RowLayout {
                id: statusRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 10
                Icon {
                    name: root.sheet.failed ? "error" : "check_circle"
                    size: 20
                    color: root.sheet.failed ? AppColors.red : AppColors.tealDark
                }
                QvText {
                    objectName: "shareStatusText"
                    Layout.fillWidth: true
                    text: root.sheet.status
                    weight: 600
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }
}
