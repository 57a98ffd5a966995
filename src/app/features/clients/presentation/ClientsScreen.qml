import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/customers": the branch's clients. The search asks the service at every
// keystroke; the chips and the text test narrow the loaded list here; the
// clients stand under letter headings in the order of the reply.
Rectangle {
    id: screen
    objectName: "clientsScreen"
    color: AppColors.background

    readonly property alias controller: controller

    ClientsController {
        id: controller
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.list.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }
    Shortcut {
        sequences: [StandardKey.New]
        onActivated: controller.addClient()
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: barRow.implicitHeight + 28
        color: AppColors.surface

        RowLayout {
            id: barRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            anchors.rightMargin: 16
            spacing: 12

            QvText {
                Layout.fillWidth: true
                text: qsTr("Clients")
                textStyle: "brandName"
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            QvButton {
                objectName: "addClientButton"
                iconName: "person_add"
                text: qsTr("Add")
                onClicked: controller.addClient()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: AppColors.border
        }
    }

    ListView {
        id: list
        objectName: "clientsList"
        // At its top while the header changes height (the count comes in).
        RestAtTop { view: list }
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 860)
        clip: true
        model: controller.rows
        reuseItems: true
        cacheBuffer: 600
        // No current item: it would take the focus from the search field as the rows change.
        currentIndex: -1
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.DragOverBounds
        activeFocusOnTab: false
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        // Scrolls the least that shows the whole of `item` (a row of the list).
        function reveal(item) {
            const top = item.y
            const bottom = item.y + item.height
            if (top < contentY)
                contentY = top
            else if (bottom > contentY + height)
                contentY = bottom - height
        }

        property bool refreshing: false
        readonly property real pullDistance: 72
        readonly property real pulled: Math.max(0, originY - contentY)

        function startRefresh() {
            if (refreshing || controller.list.state === ProviderWatcher.Loading)
                return
            refreshing = true
            controller.list.refresh()
        }

        onDraggingChanged: {
            if (!dragging && pulled >= pullDistance)
                startRefresh()
        }

        Connections {
            target: controller.list
            function onRefreshFinished() { list.refreshing = false }
        }

        header: Column {
            id: headerColumn
            width: list.width
            topPadding: 14
            bottomPadding: 0
            spacing: 12

            QvText {
                objectName: "clientsCount"
                x: 20
                width: parent.width - 40
                visible: text.length > 0
                text: controller.countText
                color: AppColors.textMuted
                size: 13
                weight: 600
            }

            QvTextField {
                id: search
                objectName: "clientsSearch"
                x: 16
                width: parent.width - 32
                iconName: "search"
                placeholderText: qsTr("Search clients…")
                text: controller.query
                onTextEdited: controller.query = text
                Accessible.name: placeholderText
            }

            QvChipRow {
                objectName: "clientsChips"
                width: parent.width
                Repeater {
                    model: [ClientsController.All, ClientsController.NewClient, ClientsController.Regular,
                            ClientsController.Vip, ClientsController.Inactive]
                    FilterChip {
                        required property int modelData
                        objectName: "clientsChip" + modelData
                        // Re-read on a language switch.
                        text: AppLocale.code, controller.filterLabel(modelData)
                        chosen: controller.filter === modelData
                        onClicked: controller.selectFilter(modelData)
                    }
                }
            }

            // The skeleton, the error and the empty text exist only while
            // they show (each state has one); made after the chips, in the
            // column's order and the Tab order.
            OnDemand {
                target: headerColumn
                active: controller.list.state === ProviderWatcher.Loading
                component: QvSkeletonList {
                    objectName: "clientsSkeleton"
                    width: headerColumn.width
                    height: visible ? implicitHeight : 0
                    count: 4
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 0
                    bottomPadding: 0
                    shrinkWrap: true
                }
            }

            OnDemand {
                target: headerColumn
                active: controller.list.state === ProviderWatcher.Error
                component: Column {
                    objectName: "clientsError"
                    x: 24
                    width: headerColumn.width - 48
                    topPadding: 32
                    bottomPadding: 24
                    spacing: 8
                    QvText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Could not load clients")
                        color: AppColors.red
                        weight: 700
                    }
                    QvButton {
                        objectName: "clientsRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        variant: "text"
                        text: qsTr("Retry")
                        onClicked: controller.list.retry()
                    }
                }
            }

            OnDemand {
                target: headerColumn
                active: controller.showsEmpty
                component: QvText {
                    objectName: "clientsEmpty"
                    width: headerColumn.width
                    height: visible ? implicitHeight + 96 : 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: qsTr("No clients found")
                    color: AppColors.textMuted
                    weight: 600
                }
            }
        }

        footer: Item { width: list.width; height: 24 }

        delegate: Item {
            id: row

            required property string key
            required property bool isHeader
            required property string heading
            required property int indexInSection
            required property string clientId
            required property string name
            required property string initials
            required property color color
            required property string tagLabel
            required property color tagBackground
            required property color tagForeground
            required property string phone
            required property string email
            required property string visitsLabel
            required property string lastVisitLabel
            required property string spent
            required property bool hasNotes
            required property string notes

            // The staggered entrance: only for cards that appear with new
            // content, not for those scrolled into view.
            property real enter: 1

            width: list.width
            height: isHeader ? (headingOn.item ? 16 + headingOn.item.implicitHeight + 8 : 0)
                             : (cardOn.item ? cardOn.item.implicitHeight + 10 : 0)

            function play() {
                rise.stop()
                if (Motion.reduced || list.moving || row.isHeader) {
                    enter = 1
                    return
                }
                enter = 0
                rise.start()
            }
            Component.onCompleted: play()
            ListView.onReused: { rise.stop(); enter = 1 }

            SequentialAnimation {
                id: rise
                PauseAnimation { duration: 55 * Math.min(row.indexInSection, 10) }
                NumberAnimation {
                    target: row
                    property: "enter"
                    from: 0
                    to: 1
                    duration: 650
                    easing.type: Easing.OutCubic
                }
            }

            // A row is a letter heading or a card: only its own part exists
            // (a recycled row swaps them).
            OnDemand {
                id: headingOn
                target: row
                active: row.isHeader
                component: QvText {
                    x: 20
                    y: 16
                    text: row.heading
                    textStyle: "display"
                    size: 18
                    weight: 700
                    color: AppColors.textSoft
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            OnDemand {
                id: cardOn
                target: row
                active: !row.isHeader
                component: ClientCard {
                    objectName: "clientCard_" + row.clientId
                    x: 16
                    width: parent.width - 32
                    opacity: row.enter
                    transform: Translate { y: (1 - row.enter) * 18 }
                    clientId: row.clientId
                    name: row.name
                    initials: row.initials
                    color: row.color
                    tagLabel: row.tagLabel
                    tagBackground: row.tagBackground
                    tagForeground: row.tagForeground
                    phone: row.phone
                    email: row.email
                    visitsLabel: row.visitsLabel
                    lastVisitLabel: row.lastVisitLabel
                    spent: row.spent
                    hasNotes: row.hasNotes
                    notes: row.notes
                    // A card reached with Tab scrolls into view.
                    onActiveFocusChanged: if (activeFocus) list.reveal(row)
                    onActivated: id => controller.openClient(id)
                }
            }
        }
    }

    // Pull to refresh: follows the pull, then spins until the list has arrived or failed.
    Rectangle {
        objectName: "clientsRefreshIndicator"
        readonly property real pullProgress: Math.min(1, list.pulled / list.pullDistance)
        visible: list.refreshing || list.pulled > 4
        width: 36
        height: 36
        radius: 18
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + (list.refreshing ? 12 : Math.min(list.pulled, list.pullDistance) - height + 8)
        QvSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            opacity: list.refreshing ? 1 : parent.pullProgress
        }
    }
}
