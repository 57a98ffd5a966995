import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// "/home": the header above a scrolling body of nine cards. From 840 wide
// (the body's own width) the cards stand in two columns, 3 : 2; narrower in
// one list, each card entering in turn.
Rectangle {
    id: screen
    objectName: "dashboardScreen"
    color: AppColors.background

    readonly property alias controller: controller

    DashboardController {
        id: controller
        onBranchSheetRequested: {
            const menu = profileMenu.item
            if (menu && menu.visible)
                branchSheet.sheet().openWith(menu.opener, menu.openerReason)
            else
                branchSheet.sheet().openWith(null, Qt.OtherFocusReason)
        }
    }

    NotificationPromptPresenter { id: prompt }

    // The prompt a little after the first frame; gone before then, nothing.
    Component.onCompleted: {
        prompt.maybeAskAfterFirstFrame(screen)
        Qt.callLater(controller.warmUp)
    }

    DashboardHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        controller: controller
        onProfileRequested: profileMenu.sheet().openWith()
    }

    Item {
        id: body
        objectName: "dashboardBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        clip: true

        // Nothing until the body has its width: while the screen is being
        // made it is 0 wide, and the narrow list would be built only to be
        // thrown away for the two columns a moment later. The choice reads
        // the width itself, in one binding, so that no step sees the new
        // width with the old arrangement.
        Loader {
            objectName: "dashboardBodyLoader"
            anchors.fill: parent
            sourceComponent: body.width <= 0 ? null : controller.twoColumns(body.width) ? wideBody : narrowBody
        }
    }

    Component {
        id: wideBody
        Flickable {
            objectName: "dashboardWide"
            contentWidth: width
            contentHeight: columns.height + 40
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Row {
                id: columns
                x: 20
                y: 20
                spacing: 14
                readonly property real share: Math.max(0, parent.width - 40 - spacing) / 5

                Column {
                    width: columns.share * 3
                    spacing: 12
                    RevenueHero { controller: screen.controller }
                    StatsRow { controller: screen.controller }
                    ScheduleCard { controller: screen.controller }
                    RevenueOverviewCard { controller: screen.controller }
                    NewCustomersCard { controller: screen.controller }
                }
                Column {
                    width: columns.share * 2
                    spacing: 12
                    QuickActionsCard { controller: screen.controller }
                    UpcomingCard { controller: screen.controller }
                    TopServicesCard { controller: screen.controller }
                    ProPlanCard { controller: screen.controller }
                }
            }
        }
    }

    Component {
        id: narrowBody
        Flickable {
            objectName: "dashboardNarrow"
            contentWidth: width
            contentHeight: list.height + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: list
                x: 16
                y: 16
                width: Math.max(0, parent.width - 32)
                spacing: 12

                Entrance { index: 0; width: list.width; RevenueHero { controller: screen.controller } }
                Entrance { index: 1; width: list.width; StatsRow { controller: screen.controller } }
                Entrance { index: 2; width: list.width; QuickActionsCard { controller: screen.controller } }
                Entrance { index: 3; width: list.width; ScheduleCard { controller: screen.controller } }
                Entrance { index: 4; width: list.width; UpcomingCard { controller: screen.controller } }
                Entrance { index: 5; width: list.width; RevenueOverviewCard { controller: screen.controller } }
                Entrance { index: 6; width: list.width; TopServicesCard { controller: screen.controller } }
                Entrance { index: 7; width: list.width; NewCustomersCard { controller: screen.controller } }
                Entrance { index: 8; width: list.width; ProPlanCard { controller: screen.controller } }
            }
        }
    }

    // The header's sheets, made when first opened.
    SheetOnDemand {
        id: profileMenu
        owner: screen
        component: Component {
            ProfileMenuSheet {
                controller: screen.controller
            }
        }
    }
    SheetOnDemand {
        id: branchSheet
        owner: screen
        component: Component {
            BranchSwitcherSheet {
                controller: screen.controller
            }
        }
    }
}
