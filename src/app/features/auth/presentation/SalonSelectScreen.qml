import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/salon-select": the branches the user may work at. One branch is chosen
// by itself; with several the user taps one. Sign-out is always there.
Item {
    id: screen
    objectName: "salonSelectScreen"

    readonly property alias controller: controller

    SalonSelectController {
        id: controller
        onAutoPickPending: afterFrame.arm()
    }

    readonly property int listState: controller.branches.state
    readonly property bool showsList: listState === ProviderWatcher.Content && !controller.picking

    // Runs the automatic choice once the frame with the one-row skeleton has
    // been drawn (or shortly, when no frame comes, as in a hidden window).
    QtObject {
        id: afterFrame
        property var window: null
        function arm() {
            const w = screen.Window.window
            if (w && w.visible) {
                window = w
                w.frameSwapped.connect(afterFrame.fire)
                w.update()
            }
            fallback.restart()
        }
        function fire() {
            if (window) {
                window.frameSwapped.disconnect(afterFrame.fire)
                window = null
            }
            fallback.stop()
            controller.runAutoPick()
        }
    }
    Timer {
        id: fallback
        interval: 250
        onTriggered: afterFrame.fire()
    }
    Component.onDestruction: {
        if (afterFrame.window)
            afterFrame.window.frameSwapped.disconnect(afterFrame.fire)
    }

    Rectangle {
        anchors.fill: parent
        color: AppColors.background
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 56
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 20
            y: 32
            width: Math.max(0, scroller.width - 40)
            spacing: 0

            QvText {
                objectName: "salonSelectGreeting"
                width: parent.width
                text: qsTr("Welcome back")
                size: 14
                weight: 600
                color: AppColors.tealDark
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 4 }
            QvText {
                objectName: "salonSelectOwner"
                width: parent.width
                textStyle: "brandName"
                text: controller.hasOwnerName ? controller.ownerName : qsTr("Owner")
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 6 }
            QvText {
                objectName: "salonSelectPrompt"
                width: parent.width
                text: qsTr("Pick the location you are working at")
                size: 14
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 20 }

            // The branch area.
            QvSkeletonList {
                objectName: "salonSelectSkeleton"
                visible: screen.listState === ProviderWatcher.Loading || controller.picking
                count: controller.picking ? 1 : 4
                shrinkWrap: true
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                width: parent.width
            }

            QvCard {
                objectName: "salonSelectErrorCard"
                visible: screen.listState === ProviderWatcher.Error
                padding: 16
                Column {
                    width: parent.width
                    spacing: 6
                    QvText {
                        width: parent.width
                        text: qsTr("Could not load branches")
                        weight: 700
                        color: AppColors.red
                        wrapMode: Text.WordWrap
                    }
                    QvText {
                        objectName: "salonSelectErrorText"
                        width: parent.width
                        text: controller.branches.errorText
                        size: 13
                        color: AppColors.textMuted
                        wrapMode: Text.WordWrap
                    }
                    QvButton {
                        objectName: "salonSelectRetry"
                        variant: "text"
                        leftPadding: 8
                        rightPadding: 8
                        text: qsTr("Retry")
                        onClicked: controller.branches.retry()
                    }
                }
            }

            QvText {
                objectName: "salonSelectEmpty"
                visible: screen.listState === ProviderWatcher.Empty
                width: parent.width
                text: qsTr("No branches available")
                color: AppColors.textMuted
                wrapMode: Text.WordWrap
            }

            QvText {
                objectName: "salonSelectPickFailed"
                visible: controller.pickError !== "" && screen.showsList
                width: parent.width
                bottomPadding: 10
                text: controller.pickError
                size: 13
                color: AppColors.red
                wrapMode: Text.WordWrap
            }

            Column {
                objectName: "salonSelectList"
                visible: screen.showsList
                width: parent.width
                spacing: 10

                Repeater {
                    model: controller.rows
                    delegate: QvCard {
                        id: branchCard
                        required property string branch
                        required property string subtitle
                        required property int index
                        objectName: "branchCard_" + index
                        padding: 14
                        tapAction: function () { controller.choose(branchCard.index) }
                        // Heard as seen: the branch, then its location and badge.
                        Accessible.name: subtitle.length > 0 ? branch + ", " + subtitle : branch

                        Item {
                            width: parent.width
                            height: Math.max(tile.height, texts.implicitHeight)

                            Rectangle {
                                id: tile
                                width: 44
                                height: 44
                                radius: 12
                                anchors.verticalCenter: parent.verticalCenter
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0.0; color: AppColors.teal }
                                    GradientStop { position: 1.0; color: AppColors.tealDark }
                                }
                                Icon {
                                    anchors.centerIn: parent
                                    name: "storefront"
                                    size: 22
                                    color: "#FFFFFF"
                                }
                            }
                            Column {
                                id: texts
                                anchors.left: tile.right
                                anchors.leftMargin: 14
                                anchors.right: chevron.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                QvText {
                                    objectName: "branchName"
                                    Accessible.ignored: true
                                    width: parent.width
                                    text: branchCard.branch
                                    size: 15
                                    weight: 700
                                    elide: Text.ElideRight
                                }
                                QvText {
                                    objectName: "branchSubtitle"
                                    Accessible.ignored: true
                                    width: parent.width
                                    text: branchCard.subtitle
                                    size: 13
                                    color: AppColors.textMuted
                                    elide: Text.ElideRight
                                }
                            }
                            Icon {
                                id: chevron
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron_right"
                                size: 22
                                color: AppColors.textSoft
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 20 }

            QvButton {
                objectName: "salonSelectSignOut"
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "text"
                destructive: true
                busy: controller.signOut.running
                text: qsTr("Sign out")
                onClicked: controller.signOut.run()
            }
        }
    }
}
