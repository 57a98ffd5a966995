import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/settings/appearance": a sample booking card, the theme tiles and the text
// sizes. Every pick applies to the whole application at once; the screen
// keeps no state of its own and is repainted in place, not re-created.
Rectangle {
    id: screen
    objectName: "appearanceScreen"
    color: AppColors.background

    readonly property var _themes: [
        { choice: 0, label: qsTr("Automatic"), icon: "brightness_auto" },
        { choice: 1, label: qsTr("Light"), icon: "light_mode" },
        { choice: 2, label: qsTr("Dark"), icon: "dark_mode" }
    ]
    readonly property var _sizes: [
        { choice: 0, label: qsTr("Small") },
        { choice: 1, label: qsTr("Standard") },
        { choice: 2, label: qsTr("Large") },
        { choice: 3, label: qsTr("Extra large") }
    ]

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Appearance")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    Flickable {
        id: list
        objectName: "appearanceList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: frame.implicitHeight + 28
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ReadableWidth {
            id: frame
            x: 16
            width: Math.max(0, list.width - 32)
            maxWidth: 760
            implicitHeight: content.implicitHeight + 12

            ColumnLayout {
                id: content
                spacing: 0

                Entrance {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    index: 0
                    offset: 18
                    step: 55
                    QvCard {
                        objectName: "appearancePreview"
                        padding: 16
                        Accessible.name: qsTr("Client") + ", " + qsTr("Classic manicure")
                        ColumnLayout {
                            width: parent.width
                            spacing: 14
                            RowLayout {
                                spacing: 12
                                Rectangle {
                                    width: 44
                                    height: 44
                                    radius: 22
                                    color: AppColors.pink
                                    QvText {
                                        anchors.centerIn: parent
                                        text: qsTr("Client").charAt(0)
                                        weight: 700
                                        color: "#FFFFFF"
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    QvText {
                                        objectName: "previewClient"
                                        Layout.fillWidth: true
                                        text: qsTr("Client")
                                        size: 16
                                        weight: 700
                                        elide: Text.ElideRight
                                    }
                                    QvText {
                                        Layout.fillWidth: true
                                        text: qsTr("Classic manicure")
                                        size: 13
                                        color: AppColors.textMuted
                                        elide: Text.ElideRight
                                    }
                                }
                                QvText {
                                    text: "€30"
                                    textStyle: "display"
                                    size: 20
                                }
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                implicitHeight: strip.implicitHeight + 20
                                radius: 12
                                color: AppColors.muted
                                RowLayout {
                                    id: strip
                                    anchors.fill: parent
                                    anchors.leftMargin: 12
                                    anchors.rightMargin: 10
                                    spacing: 8
                                    Icon { name: "schedule"; size: 18; color: AppColors.teal }
                                    QvText {
                                        Layout.fillWidth: true
                                        text: "11:00 · 45m"
                                        size: 13
                                        weight: 600
                                    }
                                    Rectangle {
                                        implicitWidth: pill.implicitWidth + 20
                                        implicitHeight: pill.implicitHeight + 8
                                        radius: height / 2
                                        color: AppColors.tealSoft
                                        QvText {
                                            id: pill
                                            anchors.centerIn: parent
                                            text: qsTr("Confirmed")
                                            size: 12
                                            weight: 700
                                            color: AppColors.tealDark
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                SettingsSectionLabel { label: qsTr("Theme") }

                Entrance {
                    Layout.fillWidth: true
                    index: 1
                    offset: 18
                    step: 55
                    RowLayout {
                        spacing: 10
                        Repeater {
                            model: screen._themes
                            delegate: AppearanceThemeTile {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                choice: modelData.choice
                                label: modelData.label
                                icon: modelData.icon
                                selected: AppearanceController.theme === modelData.choice
                                onActivated: AppearanceController.setTheme(modelData.choice)
                            }
                        }
                    }
                }

                SettingsSectionLabel { label: qsTr("Text size") }

                Entrance {
                    Layout.fillWidth: true
                    index: 2
                    offset: 18
                    step: 55
                    QvCard {
                        padding: 6
                        ColumnLayout {
                            width: parent.width
                            spacing: 0
                            Repeater {
                                model: screen._sizes
                                delegate: AppearanceSizeRow {
                                    required property var modelData
                                    Layout.fillWidth: true
                                    choice: modelData.choice
                                    label: modelData.label
                                    selected: AppearanceController.textSize === modelData.choice
                                    onActivated: AppearanceController.setTextSize(modelData.choice)
                                }
                            }
                        }
                    }
                }

                QvText {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    leftPadding: 4
                    text: qsTr("Works together with your phone’s own text size setting.")
                    size: 12.5
                    color: AppColors.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
