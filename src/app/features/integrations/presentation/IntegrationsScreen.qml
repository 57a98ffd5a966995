import QtQuick
import QtQuick.Layouts
import Quilvane

// "/integrations": the five integrations with the service's subtitle and
// status; a tile opens its screen. Pull to refresh.
IntegrationScreenFrame {
    id: screen
    objectName: "integrationsScreen"
    namePrefix: "integrations"
    title: qsTr("Integrations")
    watcher: controller.integrations
    pullToRefresh: true

    readonly property alias controller: controller

    IntegrationsController {
        id: controller
    }

    IntegrationIntro {
        objectName: "integrationsIntro"
        text: qsTr("Connect channels your clients already use.")
    }

    Repeater {
        model: controller.tiles
        delegate: QvCard {
            id: tile
            required property string path
            required property string title
            required property string subtitle
            required property string icon
            required property string status
            required property color color

            objectName: "integrationTile"
            Layout.fillWidth: true
            padding: 14
            tapAction: function () { controller.openScreen(tile.path) }
            Accessible.name: tile.title + ", " + tile.status

            RowLayout {
                width: parent.width
                spacing: 12

                Rectangle {
                    Layout.preferredWidth: 42
                    Layout.preferredHeight: 42
                    radius: 12
                    color: AppColors.tealSoft
                    Icon {
                        anchors.centerIn: parent
                        name: tile.icon
                        size: 22
                        color: AppColors.tealDark
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    QvText {
                        Layout.fillWidth: true
                        text: tile.title
                        weight: 700
                        size: 15
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    QvText {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: tile.subtitle
                        size: 13
                        color: AppColors.textMuted
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                Rectangle {
                    objectName: "integrationStatus"
                    readonly property color toneColor: tile.color
                    readonly property string status: tile.status
                    Layout.preferredHeight: statusText.implicitHeight + 8
                    Layout.preferredWidth: Math.min(statusText.implicitWidth + 20, 120)
                    radius: height / 2
                    color: Qt.rgba(tile.color.r, tile.color.g, tile.color.b, 0.12)
                    QvText {
                        id: statusText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, 100)
                        text: tile.status
                        weight: 700
                        size: 12
                        color: tile.color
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
    }
}
