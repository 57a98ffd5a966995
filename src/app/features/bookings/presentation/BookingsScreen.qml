import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/bookings": the branch's bookings for one filter, narrowed by the search,
// under date headers, with today's figures above. The route's "filter" query
// picks the filter when it changes to a filter name.
Rectangle {
    id: screen
    objectName: "bookingsScreen"
    color: AppColors.background

    // The route's "filter" query (undefined without one).
    property var filter

    readonly property alias controller: controller

    BookingsController {
        id: controller
        routeFilter: screen.filter
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        enabled: controller.list.state !== ProviderWatcher.Loading
        onActivated: list.startRefresh()
    }
    Shortcut {
        sequences: [StandardKey.New]
        onActivated: controller.newBooking()
    }

    // The header bar.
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

            Column {
                Layout.fillWidth: true
                spacing: 2
                QvText {
                    width: parent.width
                    text: qsTr("Bookings")
                    textStyle: "headlineSmall"
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    width: parent.width
                    text: qsTr("Manage appointments")
                    size: 13
                    color: AppColors.textMuted
                    elide: Text.ElideRight
                }
            }

            QvButton {
                objectName: "newBookingButton"
                iconName: "add"
                text: qsTr("New")
                onClicked: controller.newBooking()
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
        objectName: "bookingsList"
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

        // At its top while the header changes height (the figures come, the
        // skeleton goes).
        RestAtTop { view: list }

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
            topPadding: 16
            bottomPadding: 6
            spacing: 14

            BookingsSummaryStrip {
                x: 16
                width: parent.width - 32
                todayValue: controller.todayValue
                upcomingValue: controller.upcomingValue
                revenueValue: controller.revenueValue
            }

            QvTextField {
                id: search
                objectName: "bookingsSearch"
                x: 16
                width: parent.width - 32
                iconName: "search"
                placeholderText: qsTr("Search bookings…")
                text: controller.query
                onTextEdited: controller.query = text
                Accessible.name: placeholderText
            }

            QvChipRow {
                objectName: "bookingsChips"
                width: parent.width
                Repeater {
                    model: [
                        { filter: BookingsController.All, label: qsTr("All") },
                        { filter: BookingsController.Today, label: qsTr("Today") },
                        { filter: BookingsController.Upcoming, label: qsTr("Upcoming") },
                        { filter: BookingsController.Completed, label: qsTr("Completed") },
                        { filter: BookingsController.Cancelled, label: qsTr("Cancelled") }
                    ]
                    FilterChip {
                        required property var modelData
                        objectName: "bookingsChip" + modelData.filter
                        text: modelData.label
                        chosen: controller.filter === modelData.filter
                        onClicked: controller.selectFilter(modelData.filter)
                    }
                }
            }

            // The skeleton, the error and the empty view exist only while
            // they show (each state has one); made after the chips, in the
            // column's order and the Tab order.
            OnDemand {
                target: headerColumn
                active: controller.list.state === ProviderWatcher.Loading
                // First load: skeleton cards in a plain column.
                component: QvSkeletonList {
                    objectName: "bookingsSkeleton"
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
                    objectName: "bookingsError"
                    x: 24
                    width: headerColumn.width - 48
                    topPadding: 40
                    bottomPadding: 24
                    spacing: 8
                    QvText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Could not load bookings")
                        color: AppColors.red
                        weight: 600
                    }
                    QvText {
                        objectName: "bookingsErrorText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: controller.list.errorText
                        color: AppColors.textMuted
                        size: 13
                    }
                    QvButton {
                        objectName: "bookingsRetry"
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
                component: Column {
                    objectName: "bookingsEmpty"
                    x: 24
                    width: headerColumn.width - 48
                    topPadding: 48
                    bottomPadding: 24
                    spacing: 6
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "event_busy"
                        size: 40
                        color: AppColors.textSoft
                    }
                    QvText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("No bookings here")
                        weight: 600
                    }
                    QvText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Try another filter or date range")
                        color: AppColors.textMuted
                        size: 13
                    }
                }
            }
        }

        footer: Item { width: list.width; height: 24 }

        delegate: Item {
            id: row

            required property string key
            required property bool isHeader
            required property string headerLabel
            required property int groupCount
            required property int indexInGroup
            required property string bookingId
            required property string clientName
            required property string clientInitials
            required property string serviceName
            required property string staffName
            required property string staffInitial
            required property string time
            required property string durationLabel
            required property string priceFormatted
            required property string statusLabel
            required property color statusBackground
            required property color statusForeground
            required property color accent
            required property color staffColor
            required property bool hasNote
            required property string note

            // The staggered entrance: only for cards that appear with new
            // content, not for those scrolled into view.
            property real enter: 1

            width: list.width
            height: isHeader ? 44 : (cardOn.item ? cardOn.item.implicitHeight + 10 : 0)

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
                PauseAnimation { duration: 55 * Math.min(row.indexInGroup, 10) }
                NumberAnimation {
                    target: row
                    property: "enter"
                    from: 0
                    to: 1
                    duration: 650
                    easing.type: Easing.OutCubic
                }
            }

            // A row is a date header or a card: only its own part exists
            // (a recycled row swaps them).
            OnDemand {
                target: row
                active: row.isHeader
                component: Row {
                    x: 20
                    width: parent.width - 40
                    height: 44
                    spacing: 8
                    QvText {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        text: row.headerLabel
                        textStyle: "sectionTitle"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 11
                        width: count.implicitWidth + 14
                        height: 20
                        radius: 10
                        color: AppColors.muted
                        QvText {
                            id: count
                            anchors.centerIn: parent
                            text: row.groupCount
                            size: 11
                            weight: 700
                            color: AppColors.textMuted
                        }
                    }
                }
            }

            OnDemand {
                id: cardOn
                target: row
                active: !row.isHeader
                component: BookingCard {
                    objectName: "bookingCard_" + row.bookingId
                    x: 16
                    width: parent.width - 32
                    opacity: row.enter
                    transform: Translate { y: (1 - row.enter) * 18 }
                    bookingId: row.bookingId
                    clientName: row.clientName
                    clientInitials: row.clientInitials
                    serviceName: row.serviceName
                    staffName: row.staffName
                    staffInitial: row.staffInitial
                    time: row.time
                    durationLabel: row.durationLabel
                    priceFormatted: row.priceFormatted
                    statusLabel: row.statusLabel
                    statusBackground: row.statusBackground
                    statusForeground: row.statusForeground
                    accent: row.accent
                    staffColor: row.staffColor
                    hasNote: row.hasNote
                    note: row.note
                    // A card reached with Tab scrolls into view.
                    onActiveFocusChanged: if (activeFocus) list.reveal(row)
                    onActivated: id => controller.openBooking(id)
                }
            }
        }
    }

    // Pull to refresh: follows the pull, then spins until the list has arrived or failed.
    Rectangle {
        objectName: "bookingsRefreshIndicator"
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
