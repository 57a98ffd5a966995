import QtQuick
import QtQuick.Layouts
import Quilvane

// "/branches": the business's locations with address, phone and e-mail, the
// main one marked. Read-only: nothing here switches the working branch.
Rectangle {
    id: screen
    objectName: "branchesScreen"
    color: AppColors.background

    readonly property alias controller: controller

    BranchesController {
        id: controller
    }

    QvAppBar {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: qsTr("Branches")
        showBack: AppRouter.canPop
        onBackRequested: AppRouter.pop()
    }

    RecordListBody {
        id: body
        name: "branches"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        watcher: controller.branches

        QvCard {
            objectName: "branchesEmpty"
            visible: controller.branches.state === ProviderWatcher.Empty
            width: body.contentWidth
            QvText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("No branches yet")
                color: AppColors.textMuted
            }
        }

        Repeater {
            model: controller.rows
            delegate: QvCard {
                id: card
                required property int index
                required property string name
                required property string subtitle
                required property string phone
                required property string email
                required property bool isDefault
                objectName: "branchDetailCard_" + index
                width: body.contentWidth
                Accessible.name: [name, isDefault ? mainPill.text : "", subtitle, phone, email]
                                 .filter(part => part.length > 0).join(", ")

                RowLayout {
                    width: card.availableWidth
                    spacing: 14
                    IconTile {
                        Layout.alignment: Qt.AlignTop
                        iconName: "location_on"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 3
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            QvText {
                                Layout.fillWidth: true
                                text: card.name
                                weight: 700
                                wrapMode: Text.Wrap
                            }
                            Rectangle {
                                objectName: "branchMainPill"
                                visible: card.isDefault
                                Layout.alignment: Qt.AlignTop
                                implicitWidth: mainPill.implicitWidth + 20
                                implicitHeight: mainPill.implicitHeight + 6
                                radius: height / 2
                                color: AppColors.tealSoft
                                QvText {
                                    id: mainPill
                                    anchors.centerIn: parent
                                    text: qsTr("Main branch")
                                    color: AppColors.tealDark
                                    size: 11
                                    weight: 700
                                }
                            }
                        }
                        QvText {
                            objectName: "branchSubtitle"
                            Layout.fillWidth: true
                            text: card.subtitle
                            color: AppColors.textMuted
                            size: 13
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            objectName: "branchPhone"
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            visible: card.phone.length > 0
                            text: card.phone
                            weight: 600
                            size: 13
                            wrapMode: Text.Wrap
                        }
                        QvText {
                            objectName: "branchEmail"
                            Layout.fillWidth: true
                            visible: card.email.length > 0
                            text: card.email
                            color: AppColors.textSoft
                            size: 13
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                }
            }
        }
    }
}
