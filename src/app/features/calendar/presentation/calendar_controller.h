#pragma once
// The controller of the Calendar tab: the selected day and the week the
// endless pager shows (page 5000 is the opening week), the staff chips, and
// the selected day's bookings laid out on the timeline. Days travel to QML as
// "yyyy-MM-dd" keys, never as dates, so no time zone can move them.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/bookings/data/booking_models.h"
#include "features/calendar/presentation/day_timeline.h"
#include "features/catalog/data/catalog_models.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qv {

// One staff chip; the first is "All".
struct CalendarStaffChip {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    // The "All" chip (also one for a member named "All"): no dot, the localised label.
    Q_PROPERTY(bool isAll MEMBER isAll)
    Q_PROPERTY(QColor dotColor MEMBER dotColor)
    Q_PROPERTY(bool chosen MEMBER chosen)
public:
    QString key, name;
    bool isAll = false;
    QColor dotColor;
    bool chosen = false;
    bool operator==(const CalendarStaffChip &) const = default;
};

// One booking block on the timeline, placed and with its content chosen.
struct TimelineBlockRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString eventId MEMBER eventId)
    Q_PROPERTY(double blockX MEMBER blockX)
    Q_PROPERTY(double blockY MEMBER blockY)
    Q_PROPERTY(double blockWidth MEMBER blockWidth)
    Q_PROPERTY(double blockHeight MEMBER blockHeight)
    Q_PROPERTY(bool compact MEMBER compact)
    // 0 compact and narrow, 1 three lines, 2 two lines, 3 one line.
    Q_PROPERTY(int content MEMBER content)
    Q_PROPERTY(double innerHeight MEMBER innerHeight)
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString service MEMBER service)
    Q_PROPERTY(QString staff MEMBER staff)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString timeRange MEMBER timeRange)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString key, eventId;
    double blockX = 0, blockY = 0, blockWidth = 0, blockHeight = 0;
    bool compact = false;
    int content = 0;
    double innerHeight = 0;
    QString client, service, staff, price, timeRange;
    QColor color;
    bool operator==(const TimelineBlockRow &) const = default;
};

class CalendarController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int basePage READ basePage CONSTANT)
    // The pager's number of pages (the lowest is 0, 5000 weeks back).
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    // The page last reported by the pager.
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // The pager is on screen: week moves reach it (before that they do nothing).
    Q_PROPERTY(bool pagerReady READ pagerReady WRITE setPagerReady NOTIFY pagerReadyChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectedChanged)
    Q_PROPERTY(QString weekStartKey READ weekStartKey NOTIFY pageChanged)
    // The selected day's month ("December 2026") and title ("Thursday, 17 Dec").
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY selectedChanged)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY selectedChanged)
    // "1 booking" / "N bookings" of the filtered day.
    Q_PROPERTY(QString countText READ countText NOTIFY dayChanged)
    // Loading / Error / Content of the selected day's bookings; retry().
    Q_PROPERTY(qv::state::ProviderWatcher *day READ day CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *staffChips READ staffChips CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *blocks READ blocks CONSTANT)
    // A loaded day with no booking left after the staff filter.
    Q_PROPERTY(bool showsEmptyDay READ showsEmptyDay NOTIFY dayChanged)
    // The width the timeline is given; the blocks follow it.
    Q_PROPERTY(double timelineWidth READ timelineWidth WRITE setTimelineWidth NOTIFY timelineWidthChanged)
    // The now line: only on today, placed when the timeline was last laid out.
    Q_PROPERTY(bool showNow READ showNow NOTIFY dayChanged)
    Q_PROPERTY(double nowTop READ nowTop NOTIFY dayChanged)

public:
    explicit CalendarController(QObject *parent = nullptr);
    ~CalendarController() override;

    int basePage() const;
    int pageCount() const;
    int page() const { return m_page; }
    bool pagerReady() const { return m_pagerReady; }
    void setPagerReady(bool ready);
    QDate selectedDay() const { return m_selected; }
    QString selectedKey() const { return dayKey(m_selected); }
    QDate weekStart() const { return m_weekStart; }
    QString weekStartKey() const { return dayKey(m_weekStart); }
    QDate baseMonday() const { return m_baseMonday; }
    QString monthTitle() const;
    QString dayTitle() const;
    QString countText() const;
    state::ProviderWatcher *day() { return &m_day; }
    state::RowListModel *staffChips() { return &m_chips; }
    state::RowListModel *blocks() { return &m_blocks; }
    QList<CalendarStaffChip> chipList() const { return m_chips.rows(); }
    QList<TimelineBlockRow> blockList() const { return m_blocks.rows(); }
    bool showsEmptyDay() const { return m_showsEmptyDay; }
    double timelineWidth() const { return m_width; }
    void setTimelineWidth(double width);
    bool showNow() const { return m_showNow; }
    double nowTop() const { return m_nowTop; }
    // The chosen staff name, kept also while no chip has it.
    QString chosenStaff() const { return m_staff; }

    // Tests set the day and time the screen takes for now (before it starts).
    void setClock(std::function<QDateTime()> now);

    Q_INVOKABLE QString mondayKeyForPage(int page) const;
    // The pager moved to `page` (swipe, arrow, Today or a passed page of an animation).
    Q_INVOKABLE void weekChanged(int page);
    // The header's arrows: -1 and +1.
    Q_INVOKABLE void shiftWeek(int weeks);
    Q_INVOKABLE void goToday();
    // A day cell: `key` as "yyyy-MM-dd".
    Q_INVOKABLE void selectDay(const QString &key);
    // A staff chip: its name ("All" for no filter).
    Q_INVOKABLE void chooseStaff(const QString &name);
    Q_INVOKABLE void openEvent(const QString &id);
    // Pull to refresh: the shown week's counts and the day; the day watcher's
    // refreshFinished tells when the day has arrived.
    Q_INVOKABLE void refresh();

signals:
    void pageChanged();
    void pagerReadyChanged();
    void selectedChanged();
    void dayChanged();
    void timelineWidthChanged();
    // The pager moves without animation / animates through the pages between.
    void jumpToPage(int page);
    void animateToPage(int page);

protected:
    void start() override;
    void retranslate() override;

private:
    void goToWeek(const QDate &monday);
    void setSelected(const QDate &day);
    void followDay();
    void rebuild();
    void showChips();
    QDate today() const { return m_now().date(); }

    std::function<QDateTime()> m_now;
    QDate m_baseMonday, m_weekStart, m_selected;
    int m_page;
    bool m_pagerReady = false;
    QString m_staff = QStringLiteral("All");
    state::ProviderWatcher m_day, m_staffWatcher;
    QList<BookingItem> m_bookings;
    bool m_hasDay = false;
    QList<StaffMember> m_staffList;
    state::RowModel<CalendarStaffChip> m_chips{[](const CalendarStaffChip &row) { return row.key; }};
    state::RowModel<TimelineBlockRow> m_blocks{[](const TimelineBlockRow &row) { return row.key; }};
    int m_filteredCount = 0;
    bool m_showsEmptyDay = false;
    double m_width = 0;
    bool m_showNow = false;
    double m_nowTop = 0;
};

// One page of the week strip: seven days from its Monday, with a dot on
// every day the week's counts give a booking.
struct WeekDayRow {
    Q_GADGET
    // The weekday's place (0 Monday .. 6 Sunday): a week change updates the
    // seven cells in place instead of building new ones.
    Q_PROPERTY(QString key MEMBER key)
    // The day as "yyyy-MM-dd".
    Q_PROPERTY(QString day MEMBER day)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(int dayNumber MEMBER dayNumber)
    Q_PROPERTY(bool hasDot MEMBER hasDot)
    Q_PROPERTY(bool isToday MEMBER isToday)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    // For screen readers: "Thursday, 17 Dec".
    Q_PROPERTY(QString spoken MEMBER spoken)
public:
    QString key, day, letter;
    int dayNumber = 0;
    bool hasDot = false, isToday = false, isSelected = false;
    QString spoken;
    bool operator==(const WeekDayRow &) const = default;
};

class WeekStripController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mondayKey READ mondayKey WRITE setMondayKey NOTIFY mondayKeyChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey WRITE setSelectedKey NOTIFY selectedKeyChanged)
    Q_PROPERTY(qv::state::RowListModel *days READ days CONSTANT)

public:
    explicit WeekStripController(QObject *parent = nullptr);
    ~WeekStripController() override;

    QString mondayKey() const { return m_monday; }
    void setMondayKey(const QString &key);
    QString selectedKey() const { return m_selected; }
    void setSelectedKey(const QString &key);
    state::RowListModel *days() { return &m_days; }
    QList<WeekDayRow> dayList() const { return m_days.rows(); }

signals:
    void mondayKeyChanged();
    void selectedKeyChanged();

protected:
    void start() override;
    void retranslate() override { rebuild(); }

private:
    void follow();
    void rebuild();

    QString m_monday, m_selected;
    state::ProviderWatcher m_counts;
    DayCounts m_dayCounts;
    state::RowModel<WeekDayRow> m_days{[](const WeekDayRow &row) { return row.key; }};
};

} // namespace qv
