import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The share sheet's one view: what is shared, and what can be done with it.
Pane {
    id: root
    required property QtObject sheet

    implicitWidth: 440
    implicitHeight: content.implicitHeight + 2 * padding
    padding: 20

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: root.sheet.subject.length > 0 ? root.sheet.subject : qsTr("Share")
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: root.sheet.fileNames.length > 0
            text: root.sheet.fileNames.join("\n")
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
        }
        Label {
            Layout.fillWidth: true
            visible: root.sheet.text.length > 0
            text: root.sheet.text
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
            opacity: 0.8
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Button {
                text: qsTr("Copy")
                onClicked: root.sheet.copy()
            }
            Button {
                visible: root.sheet.hasFiles
                text: qsTr("Save to Downloads")
                onClicked: root.sheet.saveToDownloads()
            }
            Button {
                visible: root.sheet.hasFiles
                text: qsTr("Show in folder")
                onClicked: root.sheet.showInFolder()
            }
            Button {
                text: qsTr("Close")
                onClicked: root.sheet.close()
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.sheet.status.length > 0
            text: root.sheet.status
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
}
