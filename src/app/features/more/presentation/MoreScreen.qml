import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/more": the owner card, the menu of the signed-in user and sign-out.
Rectangle {
    id: screen
    objectName: "moreScreen"
    color: AppColors.background

    readonly property alias controller: controller

    MoreController {
        id: controller
    }

    SignOutAction {
        id: signOut
    }

    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        implicitHeight: headerColumn.implicitHeight + 28
        color: AppColors.surface
        z: 1
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: AppColors.border
        }
        ColumnLayout {
            id: headerColumn
            x: 20
            y: 14
            width: parent.width - 40
            spacing: 2
            QvText {
                Layout.fillWidth: true
                text: qsTr("More")
                textStyle: "brandName"
                Accessible.role: Accessible.Heading
            }
            QvText {
                Layout.fillWidth: true
                text: qsTr("Salon owner dashboard & settings")
                size: 13
                color: AppColors.textMuted
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: list
        objectName: "moreList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ReadableWidth {
            x: 16
            y: 16
            width: Math.max(0, list.width - 32)
            implicitHeight: content.implicitHeight

            ColumnLayout {
                id: content
                spacing: 0

                // The owner card.
                QvCard {
                    objectName: "ownerCard"
                    Layout.fillWidth: true
                    color: AppColors.navy
                    Accessible.name: controller.ownerName + ", " + controller.roleLine + ", " + controller.placeLine
                    ColumnLayout {
                        width: parent.width
                        spacing: 14
                        RowLayout {
                            spacing: 14
                            QvAvatar {
                                initials: controller.ownerInitials
                                size: 52
                                color: AppColors.teal
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                QvText {
                                    objectName: "ownerName"
                                    Layout.fillWidth: true
                                    text: controller.ownerName
                                    weight: 700
                                    color: "#FFFFFF"
                                    elide: Text.ElideRight
                                }
                                QvText {
                                    objectName: "roleLine"
                                    Layout.fillWidth: true
                                    text: controller.roleLine
                                    size: 13
                                    color: Qt.rgba(1, 1, 1, 0.7)
                                    elide: Text.ElideRight
                                }
                                QvText {
                                    objectName: "placeLine"
                                    Layout.fillWidth: true
                                    text: controller.placeLine
                                    size: 13
                                    color: Qt.rgba(1, 1, 1, 0.55)
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                            }
                            Icon { name: "chevron_right"; size: 22; color: Qt.rgba(1, 1, 1, 0.54) }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: planRow.implicitHeight + 20
                            radius: 12
                            color: Qt.rgba(1, 1, 1, 0.08)
                            RowLayout {
                                id: planRow
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 6
                                spacing: 10
                                // Gold in both themes: the dark member of orange.
                                Icon { name: "workspace_premium"; size: 20; color: "#FBBF24" }
                                QvText {
                                    objectName: "planLine"
                                    Layout.fillWidth: true
                                    text: qsTr("You're on ") + controller.planLabel
                                    size: 14
                                    color: "#FFFFFF"
                                    elide: Text.ElideRight
                                }
                                QvButton {
                                    objectName: "managePlan"
                                    variant: "text"
                                    labelColor: AppColors.teal
                                    text: qsTr("Manage")
                                    onClicked: controller.manage()
                                }
                            }
                        }
                    }
                }

                // The menu: each entry draws its section's label and card part.
                Repeater {
                    model: controller.items
                    delegate: ColumnLayout {
                        id: entry
                        required property int index
                        required property string label
                        required property string subtitle
                        required property string icon
                        required property string route
                        required property string sectionTitle
                        required property string accent
                        required property string soft
                        required property bool first
                        required property bool last
                        Layout.fillWidth: true
                        spacing: 0

                        QvText {
                            visible: entry.first
                            Layout.topMargin: 22
                            Layout.bottomMargin: 8
                            leftPadding: 4
                            text: AppLocale.upper(entry.sectionTitle)
                            textStyle: "overline"
                            color: AppColors.textMuted
                            Accessible.role: Accessible.Heading
                            Accessible.name: entry.sectionTitle
                        }

                        MoreMenuTile {
                            objectName: "menu:" + entry.route + ":" + entry.icon
                            Layout.fillWidth: true
                            label: entry.label
                            subtitle: entry.subtitle
                            icon: entry.icon
                            accent: AppColors[entry.accent]
                            soft: AppColors[entry.soft]
                            first: entry.first
                            last: entry.last
                            onActivated: controller.openItem(entry.index)
                        }
                    }
                }

                // Sign out.
                QvCard {
                    objectName: "signOut"
                    Layout.fillWidth: true
                    Layout.topMargin: 22
                    padding: 12
                    Accessible.name: qsTr("Sign out")
                    tapAction: function () { signOut.run() }
                    RowLayout {
                        width: parent.width
                        spacing: 14
                        Rectangle {
                            width: 38
                            height: 38
                            radius: 11
                            color: AppColors.redSoft
                            Icon { anchors.centerIn: parent; name: "logout"; size: 20; color: AppColors.red }
                        }
                        QvText {
                            Layout.fillWidth: true
                            text: qsTr("Sign out")
                            weight: 700
                            color: AppColors.red
                        }
                        Icon { name: "chevron_right"; size: 22; color: AppColors.textSoft }
                    }
                }

                QvText {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 20
                    text: "Quilvane Orv"
                    size: 12
                    color: AppColors.textSoft
                }
            }
        }
    }
}
