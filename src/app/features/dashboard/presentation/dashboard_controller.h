#pragma once
// The controller of the dashboard ("/home"): the header (business, branch,
// bell, owner), the nine cards' figures from the summary for "today", the
// revenue hero's own period, the period choices of three cards, the branch
// switcher and the warm-up of the other front-desk tabs.
//
// The cards follow the loading rule of every data screen (ProviderWatcher):
// a refresh keeps the figures, a reload after a session change (another
// branch, another user) shows the placeholders, so a switched branch never
// shows the previous branch's figures; the hero follows the same rule.

#include "core/screen/screen_controller.h"
#include "core/state/provider_watcher.h"
#include "core/state/row_list_model.h"
#include "features/auth/data/auth_models.h"
#include "features/auth/presentation/sign_out_action.h"
#include "features/dashboard/data/dashboard_summary.h"

#include <QColor>
#include <QFont>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace qv {

struct NotificationsFeed;

struct DashboardHeaderView {
    Q_GADGET
    QML_VALUE_TYPE(dashboardHeaderView)
    Q_PROPERTY(QString brand MEMBER brand CONSTANT)
    Q_PROPERTY(QString branch MEMBER branch CONSTANT)
    Q_PROPERTY(QString branchShort MEMBER branchShort CONSTANT)
    Q_PROPERTY(QString initials MEMBER initials CONSTANT)
    Q_PROPERTY(QString ownerName MEMBER ownerName CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
public:
    QString brand, branch, branchShort, initials, ownerName, email;
    bool operator==(const DashboardHeaderView &) const = default;
};

struct RevenueHeroView {
    Q_GADGET
    QML_VALUE_TYPE(revenueHeroView)
    Q_PROPERTY(QString period MEMBER period CONSTANT)
    Q_PROPERTY(QString periodLabel MEMBER periodLabel CONSTANT)
    Q_PROPERTY(QString overline MEMBER overline CONSTANT)
    Q_PROPERTY(bool live MEMBER live CONSTANT)
    // The amount, "…" during the first load, "—" after a failure.
    Q_PROPERTY(QString revenue MEMBER revenue CONSTANT)
    Q_PROPERTY(bool hasValue MEMBER hasValue CONSTANT)
    Q_PROPERTY(QString secondLine MEMBER secondLine CONSTANT)
public:
    QString period, periodLabel, overline;
    bool live = false;
    QString revenue;
    bool hasValue = false;
    QString secondLine;
    bool operator==(const RevenueHeroView &) const = default;
};

struct RevenueOverviewView {
    Q_GADGET
    QML_VALUE_TYPE(revenueOverviewView)
    Q_PROPERTY(QString periodLabel MEMBER periodLabel CONSTANT)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    Q_PROPERTY(QString comparison MEMBER comparison CONSTANT)
    // An AppColors entry: textMuted, red or green.
    Q_PROPERTY(QString comparisonColor MEMBER comparisonColor CONSTANT)
    Q_PROPERTY(QString peakTag MEMBER peakTag CONSTANT)
    Q_PROPERTY(int peakIndex MEMBER peakIndex CONSTANT)
public:
    QString periodLabel, total, comparison, comparisonColor, peakTag;
    int peakIndex = -1;
    bool operator==(const RevenueOverviewView &) const = default;
};

struct TopServicesView {
    Q_GADGET
    QML_VALUE_TYPE(topServicesView)
    Q_PROPERTY(QString periodLabel MEMBER periodLabel CONSTANT)
    // "No bookings in this period yet" shows: a value without services.
    Q_PROPERTY(bool showsEmpty MEMBER showsEmpty CONSTANT)
public:
    QString periodLabel;
    bool showsEmpty = false;
    bool operator==(const TopServicesView &) const = default;
};

struct NewCustomersView {
    Q_GADGET
    QML_VALUE_TYPE(newCustomersView)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool muted MEMBER muted CONSTANT)
    // The "+n" bubble after the avatars; 0: none.
    Q_PROPERTY(int more MEMBER more CONSTANT)
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)
    Q_PROPERTY(bool pillNegative MEMBER pillNegative CONSTANT)
public:
    QString text;
    bool muted = true;
    int more = 0;
    QString pill; // empty: no pill
    bool pillNegative = false;
    bool operator==(const NewCustomersView &) const = default;
};

struct PlanView {
    Q_GADGET
    QML_VALUE_TYPE(planView)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
public:
    QString title, subtitle;
    bool operator==(const PlanView &) const = default;
};

struct StatRow {
    Q_GADGET
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString icon MEMBER icon)
    // AppColors entries.
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(QString soft MEMBER soft)
    Q_PROPERTY(bool positive MEMBER positive)
public:
    int position = 0;
    QString label, value, hint, icon, accent, soft;
    bool positive = false;
    bool operator==(const StatRow &) const = default;
};

struct ScheduleRow {
    Q_GADGET
    Q_PROPERTY(int bookingId MEMBER bookingId)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString clientInitials MEMBER clientInitials)
    Q_PROPERTY(QColor clientColor MEMBER clientColor)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString staff MEMBER staff)
    Q_PROPERTY(QString staffInitials MEMBER staffInitials)
    Q_PROPERTY(QColor staffColor MEMBER staffColor)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString badgeBackground MEMBER badgeBackground)
    Q_PROPERTY(QString badgeForeground MEMBER badgeForeground)
    Q_PROPERTY(bool inProgress MEMBER inProgress)
    Q_PROPERTY(bool last MEMBER last)
public:
    int bookingId = 0;
    QString time, client, clientInitials;
    QColor clientColor;
    QString detail, staff, staffInitials;
    QColor staffColor;
    QString badge, badgeBackground, badgeForeground;
    bool inProgress = false;
    bool last = false;
    bool operator==(const ScheduleRow &) const = default;
};

struct UpcomingRow {
    Q_GADGET
    Q_PROPERTY(int bookingId MEMBER bookingId)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(QString client MEMBER client)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString detail MEMBER detail)
public:
    int bookingId = 0;
    QString when, client, initials;
    QColor color;
    QString detail;
    bool operator==(const UpcomingRow &) const = default;
};

struct BarRow {
    Q_GADGET
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(qreal barHeight MEMBER barHeight)
    Q_PROPERTY(bool peak MEMBER peak)
public:
    int position = 0;
    QString label;
    qreal barHeight = 0;
    bool peak = false;
    bool operator==(const BarRow &) const = default;
};

struct TopServiceRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString revenue MEMBER revenue)
    Q_PROPERTY(QString bookings MEMBER bookings)
    // The filled part of the bar, 0 to 1.
    Q_PROPERTY(qreal share MEMBER share)
public:
    int rank = 0;
    QString name, revenue, bookings;
    qreal share = 0;
    bool operator==(const TopServiceRow &) const = default;
};

struct AvatarRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString name, initials;
    QColor color;
    bool operator==(const AvatarRow &) const = default;
};

struct BranchTileRow {
    Q_GADGET
    Q_PROPERTY(QString branchId MEMBER branchId)
    Q_PROPERTY(QString branch MEMBER branch)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    QString branchId, branch, detail;
    bool selected = false;
    bool operator==(const BranchTileRow &) const = default;
};

class DashboardController : public qv::ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The summary for "today", which every card but the hero reads.
    Q_PROPERTY(qv::state::ProviderWatcher *today READ today CONSTANT)
    // The hero's summary, for its current period.
    Q_PROPERTY(qv::state::ProviderWatcher *heroSummary READ heroSummary CONSTANT)
    Q_PROPERTY(qv::DashboardHeaderView header READ header NOTIFY headerChanged)
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY hasUnreadChanged)
    Q_PROPERTY(qv::RevenueHeroView hero READ hero NOTIFY heroChanged)
    Q_PROPERTY(qv::state::RowListModel *stats READ stats CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *schedule READ schedule CONSTANT)
    Q_PROPERTY(qv::state::RowListModel *upcoming READ upcoming CONSTANT)
    Q_PROPERTY(int upcomingCount READ upcomingCount NOTIFY cardsChanged)
    Q_PROPERTY(qv::RevenueOverviewView overview READ overview NOTIFY cardsChanged)
    Q_PROPERTY(qv::state::RowListModel *bars READ bars CONSTANT)
    Q_PROPERTY(qv::TopServicesView topServices READ topServices NOTIFY cardsChanged)
    Q_PROPERTY(qv::state::RowListModel *services READ services CONSTANT)
    Q_PROPERTY(qv::NewCustomersView newCustomers READ newCustomers NOTIFY cardsChanged)
    Q_PROPERTY(qv::state::RowListModel *recentCustomers READ recentCustomers CONSTANT)
    Q_PROPERTY(qv::PlanView plan READ plan NOTIFY headerChanged)
    // The branch switcher's tiles, filled when it opens.
    Q_PROPERTY(qv::state::RowListModel *branchTiles READ branchTiles CONSTANT)
    // The profile menu's sign-out.
    Q_PROPERTY(qv::SignOutAction *signOut READ signOut CONSTANT)

public:
    // The three cards that choose a period in the period sheet.
    enum PeriodCard { Hero, Overview, Ranking };
    Q_ENUM(PeriodCard)

    explicit DashboardController(QObject *parent = nullptr);
    ~DashboardController() override;

    state::ProviderWatcher *today() { return &m_today; }
    state::ProviderWatcher *heroSummary() { return &m_heroSummary; }
    DashboardHeaderView header() const { return m_header; }
    bool hasUnread() const { return m_hasUnread; }
    RevenueHeroView hero() const { return m_hero; }
    state::RowListModel *stats() { return &m_stats; }
    state::RowListModel *schedule() { return &m_schedule; }
    state::RowListModel *upcoming() { return &m_upcoming; }
    int upcomingCount() const { return m_summary ? m_summary->home.upcomingCount : 0; }
    RevenueOverviewView overview() const { return m_overview; }
    state::RowListModel *bars() { return &m_bars; }
    TopServicesView topServices() const { return m_topServices; }
    state::RowListModel *services() { return &m_services; }
    NewCustomersView newCustomers() const { return m_newCustomers; }
    state::RowListModel *recentCustomers() { return &m_recent; }
    PlanView plan() const { return m_plan; }
    state::RowListModel *branchTiles() { return &m_branchTiles; }
    SignOutAction *signOut() { return &m_signOut; }

    // Tests read the rows.
    QList<StatRow> statRows() const { return m_stats.rows(); }
    QList<ScheduleRow> scheduleRows() const { return m_schedule.rows(); }
    QList<UpcomingRow> upcomingRows() const { return m_upcoming.rows(); }
    QList<BarRow> barRows() const { return m_bars.rows(); }
    QList<TopServiceRow> serviceRows() const { return m_services.rows(); }
    QList<AvatarRow> avatarRows() const { return m_recent.rows(); }
    QList<BranchTileRow> branchRows() const { return m_branchTiles.rows(); }
    QString periodOf(PeriodCard card) const;

    // The period sheet of a card: its labels in order, the current one and the title.
    Q_INVOKABLE QStringList periodLabels(qv::DashboardController::PeriodCard card) const;
    Q_INVOKABLE QString currentPeriodLabel(qv::DashboardController::PeriodCard card) const;
    Q_INVOKABLE QString periodSheetTitle(qv::DashboardController::PeriodCard card) const;
    // The answer of the sheet: the first period with that label becomes the
    // card's period; the current one, an unknown label or none change nothing.
    Q_INVOKABLE void pickPeriod(qv::DashboardController::PeriodCard card, const QString &label);

    // Layout rules of the body (QML binds to them).
    Q_INVOKABLE static bool twoColumns(qreal bodyWidth);
    Q_INVOKABLE static bool statsInOneRow(qreal rowWidth);
    // How labels of the narrow right column give way (see home_formats.h).
    Q_INVOKABLE static qreal widestWord(const QString &text, const QFont &font);
    Q_INVOKABLE static int wordFitPixelSize(const QString &text, const QFont &font, qreal width, qreal minFactor);
    Q_INVOKABLE static bool labelsNeedRoom(const QStringList &labels, const QFont &font, qreal width, qreal minFactor);
    Q_INVOKABLE static bool buttonBelowTitle(qreal rowWidth, qreal leading, qreal buttonMinWidth, qreal spacing);

    // Navigation: a tab ("go") or a screen above the shell ("push").
    Q_INVOKABLE void go(const QString &route);
    Q_INVOKABLE void push(const QString &route);
    Q_INVOKABLE void openStat(int position);
    Q_INVOKABLE void openBooking(int bookingId);
    Q_INVOKABLE void openPlan();

    // The branch switcher: loads the branches (a failure shows "Could not load
    // branches" and lets the next tap load them again), then asks QML to
    // open the sheet (branchSheetRequested).
    Q_INVOKABLE void openBranchSwitcher();
    // A tile of the sheet: another branch is selected and every card reloads.
    Q_INVOKABLE void chooseBranch(const QString &branchId);

    // Starts the loads of the other front-desk tabs; results and failures are
    // ignored. Runs once per dashboard, after its first frame.
    Q_INVOKABLE void warmUp();

signals:
    void headerChanged();
    void hasUnreadChanged();
    void heroChanged();
    void cardsChanged();
    void branchSheetRequested();
    // The branch switcher has ended (sheet shown, failed, or branch chosen and applied).
    void branchSwitchFinished();

protected:
    void start() override;
    void retranslate() override;

private:
    void watchHero();
    void showToday(const DashboardSummary *summary);
    void showSession(const AuthSession &session);
    void rebuildCards();
    void rebuildHero();
    void rebuildHeader();
    static QCoro::Task<void> loadBranches(QPointer<DashboardController> self, QPointer<state::Container> container);

    state::ProviderWatcher m_today;
    state::ProviderWatcher m_heroSummary;
    state::ProviderWatcher m_feed;
    state::Subscription m_session;
    SignOutAction m_signOut;

    std::optional<DashboardSummary> m_summary;
    std::optional<DashboardSummary> m_heroValue;
    std::optional<AuthSession> m_sessionValue;
    QList<SalonOption> m_branchOptions;
    QString m_notedSalonId;
    bool m_loadingBranches = false;
    bool m_warmedUp = false;

    QString m_heroPeriod = QStringLiteral("today");
    QString m_overviewPeriod = QStringLiteral("week");
    QString m_rankingPeriod = QStringLiteral("month");

    DashboardHeaderView m_header;
    bool m_hasUnread = false;
    RevenueHeroView m_hero;
    RevenueOverviewView m_overview;
    TopServicesView m_topServices;
    NewCustomersView m_newCustomers;
    PlanView m_plan;
    state::RowModel<StatRow> m_stats{[](const StatRow &r) { return QString::number(r.position); }};
    state::RowModel<ScheduleRow> m_schedule{[](const ScheduleRow &r) { return QString::number(r.bookingId); }};
    state::RowModel<UpcomingRow> m_upcoming{[](const UpcomingRow &r) { return QString::number(r.bookingId); }};
    // Bars are told apart by position; labels may repeat or be empty.
    state::RowModel<BarRow> m_bars{[](const BarRow &r) { return QString::number(r.position); }};
    state::RowModel<TopServiceRow> m_services{[](const TopServiceRow &r) { return r.name; }};
    state::RowModel<AvatarRow> m_recent{[](const AvatarRow &r) { return r.name; }};
    state::RowModel<BranchTileRow> m_branchTiles{[](const BranchTileRow &r) { return r.branchId; }};
};

} // namespace qv
