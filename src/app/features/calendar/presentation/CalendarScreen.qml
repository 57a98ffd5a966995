import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// "/calendar": the month and week arrows, the endless week strip (a page a
// week), the staff chips, and the selected day on the timeline.
Rectangle {
    id: screen
    objectName: "calendarScreen"
    color: AppColors.background

    readonly property alias controller: controller

    CalendarController {
        id: controller
        onJumpToPage: page => pager.jumpTo(page)
        onAnimateToPage: page => pager.animateTo(page)
    }

    Shortcut {
        sequences: [StandardKey.Refresh]
        onActivated: scroll.startRefresh()
    }

    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: headerRow.implicitHeight + 24
        color: AppColors.surface

        RowLayout {
            id: headerRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 8
            anchors.rightMargin: 16
            spacing: 6

            QvIconButton {
                objectName: "previousWeek"
                iconName: "chevron_left"
                Accessible.name: qsTr("Previous week")
                onClicked: controller.shiftWeek(-1)
            }
            Column {
                Layout.fillWidth: true
                spacing: 0
                QvText {
                    width: parent.width
                    text: qsTr("Calendar")
                    textStyle: "brandName"
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                QvText {
                    objectName: "calendarMonth"
                    width: parent.width
                    text: controller.monthTitle
                    color: AppColors.textMuted
                    size: 13
                    elide: Text.ElideRight
                }
            }
            QvIconButton {
                objectName: "nextWeek"
                iconName: "chevron_right"
                Accessible.name: qsTr("Next week")
                onClicked: controller.shiftWeek(1)
            }
            AbstractButton {
                id: todayPill
                objectName: "calendarToday"
                text: qsTr("Today")
                implicitHeight: 34
                implicitWidth: todayLabel.implicitWidth + 28
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: controller.goToday()
                contentItem: QvText {
                    id: todayLabel
                    text: todayPill.text
                    weight: 700
                    size: 13
                    color: AppColors.tealDark
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: AppColors.tealSoft
                    border.width: todayPill.visualFocus ? 2 : 0
                    border.color: AppColors.teal
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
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

    Flickable {
        id: scroll
        objectName: "calendarScroll"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 860)
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + 24
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        property bool refreshing: false
        readonly property real pullDistance: 72
        readonly property real pulled: Math.max(0, -contentY)

        function startRefresh() {
            if (refreshing)
                return
            refreshing = true
            controller.refresh()
        }
        onDraggingChanged: {
            if (!dragging && pulled >= pullDistance)
                startRefresh()
        }
        Connections {
            target: controller.day
            function onRefreshFinished() { scroll.refreshing = false }
        }

        Column {
            id: body
            width: scroll.width
            topPadding: 12

            // The endless week pager: page 5000 is the opening week; every
            // change of the rounded page is reported, also each page an
            // animation passes.
            Item {
                id: pager
                objectName: "weekPager"
                width: parent.width
                height: 86 * Math.max(1.0, Math.min(1.35, AppTypography.scale))
                clip: true

                // The fractional page shown; three strips around it are built.
                property real pos: controller.basePage
                // The page last reported.
                property int reportedPage: controller.basePage
                property bool jumping: false
                readonly property int shownPage: Math.round(pos)
                readonly property int lastPage: controller.pageCount - 1

                // A slide or a swipe reports every page it passes, also when a
                // slow frame skips one; a jump reports its target alone.
                onShownPageChanged: {
                    if (shownPage === reportedPage)
                        return
                    if (jumping) {
                        report(shownPage)
                        return
                    }
                    const step = shownPage > reportedPage ? 1 : -1
                    while (reportedPage !== shownPage)
                        report(reportedPage + step)
                }
                function report(page) {
                    reportedPage = page
                    controller.weekChanged(page)
                }
                function clampPage(p) { return Math.max(0, Math.min(lastPage, p)) }
                function jumpTo(page) {
                    slide.stop()
                    jumping = true
                    pos = clampPage(page)
                    jumping = false
                }
                function animateTo(page) {
                    slide.stop()
                    slide.from = pos
                    slide.to = clampPage(page)
                    slide.start()
                }
                NumberAnimation {
                    id: slide
                    target: pager
                    property: "pos"
                    duration: Motion.reduced ? 0 : 320
                    easing.type: Easing.OutCubic
                }
                Component.onCompleted: controller.pagerReady = true

                Repeater {
                    model: 3
                    WeekStrip {
                        required property int index
                        readonly property int page: Math.floor(pager.pos) + index - 1
                        x: (page - pager.pos) * pager.width
                        width: pager.width
                        height: pager.height
                        visible: page >= 0 && page <= pager.lastPage
                        mondayKey: controller.mondayKeyForPage(page)
                        selectedKey: controller.selectedKey
                        onDayChosen: key => controller.selectDay(key)
                    }
                }

                // A swipe: the strip follows the finger; let go past a fifth
                // of a page, it slides on to the next week, else back.
                DragHandler {
                    id: swipe
                    target: null
                    yAxis.enabled: false
                    property real startPos: 0
                    onActiveChanged: {
                        if (active) {
                            slide.stop()
                            startPos = pager.pos
                            return
                        }
                        const moved = pager.pos - startPos
                        const from = Math.round(startPos)
                        pager.animateTo(Math.abs(moved) > 0.2 ? from + (moved > 0 ? 1 : -1) : from)
                    }
                    onTranslationChanged: {
                        if (active && pager.width > 0)
                            pager.pos = pager.clampPage(startPos - translation.x / pager.width)
                    }
                }
            }

            Item { width: 1; height: 12 }

            // The staff chips: "All", then each member with their colour's dot.
            QvChipRow {
                objectName: "staffChips"
                width: parent.width
                Repeater {
                    model: controller.staffChips
                    AbstractButton {
                        id: chip
                        required property string key
                        required property string name
                        required property bool isAll
                        required property color dotColor
                        required property bool chosen
                        objectName: "staffChip_" + key
                        height: 38
                        text: isAll ? qsTr("All") : name
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: text
                        Accessible.checked: chosen
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: controller.chooseStaff(name)
                        leftPadding: 14
                        rightPadding: 14
                        contentItem: Row {
                            spacing: 7
                            Rectangle {
                                visible: !chip.isAll
                                width: 7
                                height: 7
                                radius: 3.5
                                color: chip.chosen ? "#FFFFFF" : chip.dotColor
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            QvText {
                                text: chip.text
                                size: 13
                                weight: 600
                                color: chip.chosen ? "#FFFFFF" : AppColors.text
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: chip.chosen ? AppColors.navy : AppColors.surface
                            border.width: chip.visualFocus ? 2 : 1
                            border.color: chip.visualFocus ? AppColors.teal
                                        : chip.chosen ? (AppColors.isDark ? AppColors.teal : AppColors.navy) : AppColors.border
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }

            Item { width: 1; height: 14 }

            Column {
                id: daySection
                x: 16
                width: parent.width - 32
                spacing: 12

                RowLayout {
                    width: parent.width
                    spacing: 8
                    QvText {
                        objectName: "calendarDayTitle"
                        Layout.fillWidth: true
                        text: controller.dayTitle
                        textStyle: "sectionTitle"
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Rectangle {
                        visible: controller.day.state !== ProviderWatcher.Loading
                                 && controller.day.state !== ProviderWatcher.Error
                        implicitWidth: countLabel.implicitWidth + 20
                        implicitHeight: 26
                        radius: 13
                        color: AppColors.tealSoft
                        QvText {
                            id: countLabel
                            objectName: "calendarDayCount"
                            anchors.centerIn: parent
                            text: controller.countText
                            size: 12
                            weight: 700
                            color: AppColors.tealDark
                        }
                    }
                }

                // The skeleton, the error, the empty day and the timeline
                // exist only while they show; each state has one, so their
                // place among the column's items (made after it) never matters.
                OnDemand {
                    target: daySection
                    active: controller.day.state === ProviderWatcher.Loading
                    component: QvSkeletonList {
                        objectName: "calendarSkeleton"
                        width: daySection.width
                        height: visible ? implicitHeight : 0
                        count: 4
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        shrinkWrap: true
                    }
                }

                OnDemand {
                    target: daySection
                    active: controller.day.state === ProviderWatcher.Error
                    component: QvCard {
                        objectName: "calendarDayError"
                        width: daySection.width
                        Column {
                            width: parent.width
                            spacing: 8
                            QvText {
                                width: parent.width
                                text: qsTr("Could not load day schedule")
                                weight: 700
                                wrapMode: Text.Wrap
                            }
                            QvButton {
                                objectName: "calendarRetry"
                                variant: "text"
                                text: qsTr("Retry")
                                onClicked: controller.day.retry()
                            }
                        }
                    }
                }

                OnDemand {
                    target: daySection
                    active: controller.showsEmptyDay
                    component: QvCard {
                        objectName: "calendarEmptyDay"
                        width: daySection.width
                        Column {
                            width: parent.width
                            topPadding: 24
                            bottomPadding: 24
                            spacing: 10
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 56
                                height: 56
                                radius: 16
                                color: AppColors.tealSoft
                                Icon {
                                    anchors.centerIn: parent
                                    name: "event"
                                    size: 26
                                    color: AppColors.tealDark
                                }
                            }
                            QvText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("No bookings this day")
                                weight: 700
                                wrapMode: Text.Wrap
                            }
                            BalancedText {
                                width: parent.width
                                text: qsTr("Tap a free slot to book")
                                color: AppColors.textMuted
                            }
                        }
                    }
                }

                OnDemand {
                    target: daySection
                    active: controller.day.state === ProviderWatcher.Content && !controller.showsEmptyDay
                    component: QvCard {
                        objectName: "calendarTimelineCard"
                        width: daySection.width
                        // Room above and below for blocks before 08:00 and the last hour's end.
                        topPadding: 12
                        bottomPadding: 84
                        DayTimelineView {
                            objectName: "dayTimeline"
                            width: parent.width
                            height: 864
                            controller: screen.controller
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "calendarRefreshIndicator"
        readonly property real pullProgress: Math.min(1, scroll.pulled / scroll.pullDistance)
        visible: scroll.refreshing || scroll.pulled > 4
        width: 36
        height: 36
        radius: 18
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.teal
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height + (scroll.refreshing ? 12 : Math.min(scroll.pulled, scroll.pullDistance) - height + 8)
        QvSpinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            opacity: scroll.refreshing ? 1 : parent.pullProgress
        }
    }
}
