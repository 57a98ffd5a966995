import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quilvane

// The new-booking form's date picker: a month at a time, only the days from
// firstDay to lastDay can be picked; picking a day closes it with that day.
// Its weeks start on Monday, as everywhere in the app.
QvDialog {
    id: root
    objectName: "bookingDatePicker"

    property date firstDay
    property date lastDay
    property date chosen
    signal picked(date day)

    property int shownYear: chosen.getFullYear()
    property int shownMonth: chosen.getMonth()

    function openAt(day) {
        chosen = day
        shownYear = day.getFullYear()
        shownMonth = day.getMonth()
        open()
    }
    function _monthIndex(y, m) { return y * 12 + m }
    readonly property bool _canBack: _monthIndex(shownYear, shownMonth) > _monthIndex(firstDay.getFullYear(), firstDay.getMonth())
    readonly property bool _canForward: _monthIndex(shownYear, shownMonth) < _monthIndex(lastDay.getFullYear(), lastDay.getMonth())
    function _step(delta) {
        const i = _monthIndex(shownYear, shownMonth) + delta
        shownYear = Math.floor(i / 12)
        shownMonth = i % 12
    }
    function _sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
    }
    function _dayOnly(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }

    // The chosen day has the keyboard focus when the picker opens.
    onOpened: {
        const cells = grid.contentItem ? grid.contentItem.children : []
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].selected && cells[i].enabled) {
                cells[i].forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    // Tab and Shift+Tab walk the month arrows, then the days that can be
    // picked, and round again. (Left to the grid, Tab would enter it as a
    // whole and land on the day it last held, circling between that day and
    // the arrows.)
    function _tabStops() {
        const stops = []
        if (previousMonth.enabled)
            stops.push(previousMonth)
        if (nextMonth.enabled)
            stops.push(nextMonth)
        const cells = grid.contentItem ? grid.contentItem.children : []
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].enabled && cells[i].visible && cells[i].day !== undefined)
                stops.push(cells[i])
        }
        return stops
    }
    function _tab(event, step) {
        const stops = _tabStops()
        if (stops.length === 0) {
            event.accepted = false
            return
        }
        let at = -1
        for (let i = 0; i < stops.length; ++i) {
            if (stops[i].activeFocus)
                at = i
        }
        const next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length
        stops[next].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            QvIconButton {
                id: previousMonth
                objectName: "datePickerPrevious"
                Keys.onTabPressed: event => root._tab(event, 1)
                Keys.onBacktabPressed: event => root._tab(event, -1)
                iconName: "chevron_left"
                enabled: root._canBack
                Accessible.name: qsTr("Previous month")
                onClicked: root._step(-1)
            }
            QvText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: AppLocale.monthYear(new Date(root.shownYear, root.shownMonth, 1), AppLocale.code)
                weight: 700
            }
            QvIconButton {
                id: nextMonth
                objectName: "datePickerNext"
                Keys.onTabPressed: event => root._tab(event, 1)
                Keys.onBacktabPressed: event => root._tab(event, -1)
                iconName: "chevron_right"
                enabled: root._canForward
                Accessible.name: qsTr("Next month")
                onClicked: root._step(1)
            }
        }

        DayOfWeekRow {
            objectName: "bookingDatePickerWeekdays"
            Layout.fillWidth: true
            locale: Qt.locale(AppLocale.dayGridLocaleName(AppLocale.code))
            delegate: QvText {
                required property string shortName
                text: shortName
                size: 12
                color: AppColors.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }

        MonthGrid {
            id: grid
            objectName: "bookingDatePickerGrid"
            // Not a stop of its own: its days are.
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            Layout.fillWidth: true
            month: root.shownMonth
            year: root.shownYear
            locale: Qt.locale(AppLocale.dayGridLocaleName(AppLocale.code))
            delegate: QvDayCell {
                required property var model
                readonly property date cellDay: root._dayOnly(model.date)
                objectName: "dateCell_" + model.year + "_" + (model.month + 1) + "_" + model.day
                day: model.day
                inMonth: model.month === grid.month
                today: model.today
                // The whole date, not the bare number of the day.
                Accessible.name: AppLocale.weekdayDayMonth(cellDay, AppLocale.code) + " " + model.year
                selected: root._sameDay(cellDay, root.chosen)
                enabled: inMonth && cellDay >= root._dayOnly(root.firstDay) && cellDay <= root._dayOnly(root.lastDay)
                Keys.onTabPressed: event => root._tab(event, 1)
                Keys.onBacktabPressed: event => root._tab(event, -1)
                onClicked: {
                    root.picked(cellDay)
                    root.close()
                }
            }
        }
    }
}
