/*
 * Turns the session, the notifications feed and two summary watches into the dashboard's rows,
 * texts and colours. The session and summary callbacks store their value and then call
 * rebuildHeader, rebuildCards or rebuildHero, which derive their output from the stored members
 * and emit their own signal; a language change reruns all three. The hero watches the summary of
 * its own period, while the other cards stay on the one for "today" and pick their period from
 * lists inside it. Switching branch takes two steps: loadBranches offers the choices, then
 * chooseBranch acts on the picked one.
 */
#include "features/dashboard/presentation/dashboard_controller.h"

#include "core/errors/errors.h"
#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locales.h"
#include "core/l10n/display_case.h"
#include "core/l10n/translation_service.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/utils/detached.h"
#include "core/utils/log_categories.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/dashboard/application/front_desk_warmup.h"
#include "features/dashboard/data/dashboard_providers.h"
#include "features/dashboard/presentation/home_formats.h"
#include "features/notifications/data/notification_providers.h"

namespace qv {

namespace {
const QString dash = QStringLiteral("—");

// The controller's own texts, in the language in force.
QString tx(const char *text) { return QCoreApplication::translate("qv::DashboardController", text); }

QString language() { return Translations::instance().language(); }

// Asks the plural rules of the language in force instead of comparing the count with 1.
bool isOne(qint64 count) { return pluralCategory(language(), count) == PluralCategory::One; }

// The order of these keys is also the order of the labels offered to the user. pickPeriod turns a
// label back into a key by its index, so labels and keys must come from the same list.
const QStringList heroKeys{QStringLiteral("today"), QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("year")};
const QStringList overviewKeys{QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("last30")};
const QStringList rankingKeys{QStringLiteral("week"), QStringLiteral("month"), QStringLiteral("year")};

// Hero leaves the switch and is served by the return after it, as is a value outside the enum.
// periodOf, labelOf and periodSheetTitle fall back to the hero in the same way.
const QStringList &keysOf(DashboardController::PeriodCard card)
{
    switch (card) {
    case DashboardController::Overview:
        return overviewKeys;
    case DashboardController::Ranking:
        return rankingKeys;
    case DashboardController::Hero:
        break;
    }
    return heroKeys;
}
} // namespace

DashboardController::DashboardController(QObject *parent) : ScreenController(parent)
{
    // This handler only clears the flag; raising it is left to the feed callback in start(). A
    // failure that brings no new value can therefore still turn the dot off.
    connect(&m_feed, &state::ProviderWatcher::stateChanged, this, [this] {
        // The dot shows only while the feed holds a value (also during a refresh).
        if (!m_feed.showsValue() && m_hasUnread) {
            m_hasUnread = false;
            emit hasUnreadChanged();
        }
    });
    // The hero's texts follow its watcher's state (a failure brings no value).
    connect(&m_heroSummary, &state::ProviderWatcher::stateChanged, this, &DashboardController::rebuildHero);
    // Fills the cards and the hero before anything is watched, so the four stat rows already
    // exist, with dashes for values, when the view first reads them.
    rebuildCards();
    rebuildHero();
}

DashboardController::~DashboardController() = default;

void DashboardController::start()
{
    share(m_signOut);
    m_session = container().listen(
        authSessionProvider, [this](const std::optional<AuthSession> &, const AuthSession &next) { showSession(next); }, true);
    // A null feed counts as nothing unread, and the signal goes out only when the flag flips, not
    // at each delivery.
    m_feed.watch(container(), notificationsFeedProvider, [this](const NotificationsFeed *feed) {
        const bool unread = feed && feed->hasUnread();
        if (unread != m_hasUnread) {
            m_hasUnread = unread;
            emit hasUnreadChanged();
        }
    });
    // This watch stays on "today" whatever periods are picked; only the hero's watch moves.
    m_today.watch(container(), dashboardSummaryProvider(QStringLiteral("today")),
                  [this](const DashboardSummary *summary) { showToday(summary); });
    watchHero();
}

void DashboardController::retranslate()
{
    // Rows and views hold text that is already translated, so they have to be built again. The
    // header and the hero emit only if something differs, the cards each time.
    rebuildHeader();
    rebuildCards();
    rebuildHero();
}

// --- Header -----------------------------------------------------------------

void DashboardController::showSession(const AuthSession &session)
{
    // Kept beyond the header: openPlan reads the billing right from it and loadBranches the
    // current branch id.
    m_sessionValue = session;
    rebuildHeader();
}

void DashboardController::rebuildHeader()
{
    // The signed-out session stands in when a language change arrives before any session has.
    const AuthSession session = m_sessionValue.value_or(AuthSession::signedOut());
    // Replaces an absent text only; a present but empty one is shown as it is.
    const auto orElse = [](const std::optional<QString> &text, const QString &fallback) { return text ? *text : fallback; };
    DashboardHeaderView header;
    header.brand = orElse(session.salonBrand, QStringLiteral("Quilvane"));
    header.branch = orElse(session.salonBranch, QStringLiteral("Barber & Beauty Studio"));
    header.branchShort = orElse(session.salonBranchShort, QStringLiteral("Barber & Beauty"));
    const QString initials = session.ownerInitials();
    header.initials = initials.isEmpty() ? QStringLiteral("?") : initials;
    // QT_TRANSLATE_NOOP merely marks the text for extraction and tx does the lookup, so both must
    // name the same context or the translation is not found.
    header.ownerName = session.ownerName ? *session.ownerName : tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Owner"));
    header.email = session.email.value_or(QString());
    PlanView plan{home::planTitle(session.plan), home::planSubtitle(session.plan)};
    // Header and plan share one signal, so both must be unchanged before it can be skipped.
    if (header == m_header && plan == m_plan)
        return;
    m_header = header;
    m_plan = plan;
    emit headerChanged();
}

// --- Summary for "today": every card but the hero ---------------------------

void DashboardController::showToday(const DashboardSummary *summary)
{
    // Without a summary the stored one is dropped, so the cards go back to their placeholders
    // instead of keeping old figures.
    if (summary)
        m_summary = *summary;
    else
        m_summary.reset();
    rebuildCards();
}

// Rebuilds every card but the hero in one pass from m_summary, m_overviewPeriod and
// m_rankingPeriod. Without a summary s is null and each section supplies its own placeholder. The
// signal comes once, at the end, when the row models and the three view values all belong to the
// same pass.
void DashboardController::rebuildCards()
{
    const DashboardSummary *s = m_summary ? &*m_summary : nullptr;

    // Stat cards: placeholders keep labels, icons and targets.
    QList<StatRow> stats{
        {0,
         tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Today's bookings")),
         dash,
         {},
         QStringLiteral("today"),
         QStringLiteral("teal"),
         QStringLiteral("tealSoft"),
         false},
        {1,
         tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Pending payments")),
         dash,
         {},
         QStringLiteral("account_balance_wallet"),
         QStringLiteral("orange"),
         QStringLiteral("orangeSoft"),
         false},
        {2,
         tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Total customers")),
         dash,
         {},
         QStringLiteral("groups"),
         QStringLiteral("purple"),
         QStringLiteral("purpleSoft"),
         false},
        {3,
         tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This month revenue")),
         dash,
         {},
         QStringLiteral("bar_chart"),
         QStringLiteral("teal"),
         QStringLiteral("tealSoft"),
         false},
    };
    // The indexes rely on the order of the rows above, and openStat switches on the same positions
    // 0 to 3. Moving a row means changing all three places.
    if (s) {
        stats[0].value = QString::number(s->todayBookings);
        stats[0].hint = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "%1 upcoming")).arg(s->upcomingToday);
        stats[1].value = s->pendingPaymentsFormatted;
        stats[1].hint = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Record from quick actions"));
        stats[2].value = QString::number(s->totalCustomers);
        stats[2].hint = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "+%1 this month")).arg(s->newCustomersMonth);
        stats[2].positive = true;
        stats[3].value = s->monthRevenueFormatted;
        stats[3].hint = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "From appointments"));
        stats[3].accent = QStringLiteral("tealDark");
        stats[3].positive = true;
    }
    m_stats.setRows(std::move(stats));

    // Today's schedule and the upcoming list.
    const QDateTime now = QDateTime::currentDateTime();
    // One clock reading serves all the rows, so badges and day wording agree even if midnight
    // passes during the pass. An "in progress" badge is as of the latest rebuild, since no timer
    // here refreshes it.
    QList<ScheduleRow> schedule;
    QList<UpcomingRow> upcoming;
    if (s) {
        const QList<HomeAppointment> &items = s->home.schedule;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const HomeAppointment &a = items[i];
            const home::BadgeKind kind = home::badgeKind(a, now);
            ScheduleRow row;
            row.bookingId = a.id;
            row.time = a.time;
            row.client = a.client;
            row.clientInitials = initialsOf(a.client);
            row.clientColor = home::avatarColor(a.client);
            row.detail = a.service + QStringLiteral(" · ") + home::duration(a.duration);
            row.staff = a.staff;
            row.staffInitials = initialsOf(a.staff);
            row.staffColor = home::avatarColor(a.staff);
            row.badge = home::badgeLabel(kind);
            row.badgeBackground = home::badgeBackground(kind);
            row.badgeForeground = home::badgeForeground(kind);
            // Taken from the same kind as the badge, so the row's state and its badge text cannot
            // disagree.
            row.inProgress = kind == home::BadgeKind::InProgress;
            row.last = i == items.size() - 1;
            schedule.append(row);
        }
        const QString lang = language();
        for (const HomeAppointment &a : s->home.upcomingItems) {
            upcoming.append(UpcomingRow{
                a.id, home::whenLine(a, now.date(), lang), a.client, initialsOf(a.client), home::avatarColor(a.client),
                a.service + QStringLiteral(" · ") + home::duration(a.duration) + QStringLiteral(" · ") + a.staff});
        }
    }
    m_schedule.setRows(std::move(schedule));
    m_upcoming.setRows(std::move(upcoming));

    // Revenue overview.
    RevenueOverviewView overview;
    overview.periodLabel = currentPeriodLabel(Overview);
    // A summary that lacks the chosen period gives no overview, and is then shown just like a
    // missing summary.
    const std::optional<RevenueOverview> o = s ? s->home.overviewFor(m_overviewPeriod) : std::nullopt;
    overview.total = o ? o->totalFormatted : dash;
    // A missing overview and an overview without a percentage both end here. A change of 0 is a
    // real value: it takes the other branch and is coloured green.
    if (!o || !o->changePercent) {
        overview.comparison = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Nothing to compare with yet"));
        overview.comparisonColor = QStringLiteral("textMuted");
    } else {
        // The week wording is the default; the two other overview keys replace it below.
        QString suffix = tx(QT_TRANSLATE_NOOP("qv::DashboardController", " vs last week"));
        if (m_overviewPeriod == QLatin1String("month"))
            suffix = tx(QT_TRANSLATE_NOOP("qv::DashboardController", " vs last month"));
        else if (m_overviewPeriod == QLatin1String("last30"))
            suffix = tx(QT_TRANSLATE_NOOP("qv::DashboardController", " vs prior 30 days"));
        overview.comparison = home::signedPercent(*o->changePercent) + suffix;
        overview.comparisonColor = *o->changePercent < 0 ? QStringLiteral("red") : QStringLiteral("green");
    }
    // The bars carry bare numbers, so the currency symbol is taken from the formatted total.
    // Without an overview the layout gets an empty list and no symbol.
    const home::Chart chart = home::layoutChart(o ? o->bars : QList<RevenueBar>{}, weekDayShortLabels(language()),
                                                home::currencySymbolOf(o ? std::optional(o->totalFormatted) : std::nullopt));
    overview.peakTag = chart.peakTag;
    overview.peakIndex = chart.peakIndex;
    QList<BarRow> bars;
    for (qsizetype i = 0; i < chart.bars.size(); ++i) {
        const home::ChartBar &b = chart.bars[i];
        bars.append(BarRow{int(i), b.label, b.height, b.peak});
    }
    m_bars.setRows(std::move(bars));
    m_overview = overview;

    // Top services.
    TopServicesView ranking;
    ranking.periodLabel = currentPeriodLabel(Ranking);
    const QList<TopService> services = s ? s->home.topServicesFor(m_rankingPeriod) : QList<TopService>{};
    // Needs a summary as well as an empty list, so that figures still on their way are not
    // announced as an empty ranking.
    ranking.showsEmpty = s && services.isEmpty();
    // The first service sets the full length of the share bars. The 1 for an empty list is never
    // divided by, because the loop below does not run.
    const int leader = services.isEmpty() ? 1 : services.first().bookings;
    QList<TopServiceRow> serviceRows;
    for (qsizetype i = 0; i < services.size(); ++i) {
        const TopService &t = services[i];
        // Bookings of 8, 6 and 2 give shares of 1, 0.75 and 0.25. The clamp holds a later service
        // with more bookings than the first at 1, and a leader with 0 bookings would otherwise
        // mean dividing by zero.
        const qreal share = leader == 0 ? 0 : std::clamp(qreal(t.bookings) / leader, qreal(0), qreal(1));
        serviceRows.append(TopServiceRow{int(i + 1), t.name, t.revenueFormatted,
                                         isOne(t.bookings)
                                             ? tx(QT_TRANSLATE_NOOP("qv::DashboardController", "1 booking"))
                                             : tx(QT_TRANSLATE_NOOP("qv::DashboardController", "%1 bookings")).arg(t.bookings),
                                         share});
    }
    m_services.setRows(std::move(serviceRows));
    m_topServices = ranking;

    // New customers.
    NewCustomersView fresh;
    const int a = s ? s->home.newCustomersThisMonth : 0;
    const int b = s ? s->home.newCustomersPreviousMonth : 0;
    const QStringList names = s ? s->home.recentCustomers : QStringList{};
    QList<AvatarRow> avatars;
    for (const QString &name : names)
        avatars.append(AvatarRow{name, initialsOf(name), home::avatarColor(name)});
    m_recent.setRows(std::move(avatars));
    // Counts the customers who have no avatar: 12 new ones with 5 names leave 7. More names than
    // the count gives 0, not a negative number.
    fresh.more = std::max<qsizetype>(0, a - names.size());
    if (a < 1) {
        fresh.text = tx(QT_TRANSLATE_NOOP("qv::DashboardController", "No new customers this month yet"));
        fresh.muted = true;
    } else {
        fresh.text = isOne(a) ? tx(QT_TRANSLATE_NOOP("qv::DashboardController", "1 new customer this month"))
                              : tx(QT_TRANSLATE_NOOP("qv::DashboardController", "%1 new customers this month")).arg(a);
        fresh.muted = false;
    }
    // When no change can be given, the pill keeps its default content.
    if (const std::optional<int> change = home::changePercent(a, b)) {
        fresh.pill = home::signedPercent(*change);
        fresh.pillNegative = *change < 0;
    }
    m_newCustomers = fresh;

    // Emitted without comparing old and new, unlike the header and the hero.
    emit cardsChanged();
}

// --- The hero: its own period ----------------------------------------------

void DashboardController::watchHero()
{
    // Dropped before the new watch starts, so the old period's figures cannot appear under the new
    // period's label.
    m_heroValue.reset();
    // Watching again with the same member is how pickPeriod moves the hero to another period.
    m_heroSummary.watch(container(), dashboardSummaryProvider(m_heroPeriod), [this](const DashboardSummary *summary) {
        if (summary)
            m_heroValue = *summary;
        else
            m_heroValue.reset();
        rebuildHero();
    });
    // The state may have changed without a new value (a failure).
    rebuildHero();
}

// One change can reach this method several times, through the watcher's state signal, its value
// callback and watchHero. The comparison with m_hero near the end keeps the repeats from emitting.
void DashboardController::rebuildHero()
{
    RevenueHeroView hero;
    hero.period = m_heroPeriod;
    hero.periodLabel = currentPeriodLabel(Hero);
    //: The period label upper-cased in %1.
    hero.overline = upperForDisplay(tx(QT_TRANSLATE_NOOP("qv::DashboardController", "%1 REVENUE")).arg(hero.periodLabel));
    hero.live = m_heroPeriod == QLatin1String("today");
    // Both conditions are needed: a failure brings no callback, so m_heroValue may still hold the
    // earlier figures, and only the watcher's state tells that they should no longer be shown.
    if (m_heroValue && m_heroSummary.showsValue()) {
        hero.hasValue = true;
        hero.revenue = m_heroValue->revenueFormatted;
        hero.secondLine = Translations::instance().table().bookingsAndCustomers(m_heroValue->bookingsCount,
                                                                                m_heroValue->newCustomers);
    } else {
        // The dash is for a failure alone; any other state without a value shows the ellipsis.
        hero.revenue = m_heroSummary.state() == state::ProviderWatcher::Error ? dash : QStringLiteral("…");
    }
    if (hero == m_hero)
        return;
    m_hero = hero;
    emit heroChanged();
}

// --- Periods ------------------------------------------------------------------

QString DashboardController::periodOf(PeriodCard card) const
{
    switch (card) {
    case Overview:
        return m_overviewPeriod;
    case Ranking:
        return m_rankingPeriod;
    case Hero:
        break;
    }
    return m_heroPeriod;
}

namespace {
// The last return of each card also catches unknown keys: "This week" for the overview, "This
// month" for the ranking and "Today" for the hero. Labels within one card must differ in every
// language, because pickPeriod finds the key by its label.
QString labelOf(DashboardController::PeriodCard card, const QString &key)
{
    switch (card) {
    case DashboardController::Overview:
        if (key == QLatin1String("month"))
            return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This month"));
        if (key == QLatin1String("last30"))
            return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Last 30 days"));
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This week"));
    case DashboardController::Ranking:
        if (key == QLatin1String("week"))
            return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This week"));
        if (key == QLatin1String("year"))
            return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This year"));
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This month"));
    case DashboardController::Hero:
        break;
    }
    if (key == QLatin1String("week"))
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This week"));
    if (key == QLatin1String("month"))
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This month"));
    if (key == QLatin1String("year"))
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "This year"));
    return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Today"));
}
} // namespace

QStringList DashboardController::periodLabels(PeriodCard card) const
{
    QStringList labels;
    // Keeps the order of keysOf, which pickPeriod depends on.
    for (const QString &key : keysOf(card))
        labels.append(labelOf(card, key));
    return labels;
}

QString DashboardController::currentPeriodLabel(PeriodCard card) const { return labelOf(card, periodOf(card)); }

QString DashboardController::periodSheetTitle(PeriodCard card) const
{
    switch (card) {
    case Overview:
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Revenue overview"));
    case Ranking:
        return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Top services"));
    case Hero:
        break;
    }
    return tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Revenue period"));
}

void DashboardController::pickPeriod(PeriodCard card, const QString &label)
{
    // The label is looked up among those of the language in force: in English, "Last 30 days" on
    // the overview is index 2 and so becomes "last30". A label that is not found, such as one from
    // before a language change, is ignored.
    const qsizetype at = periodLabels(card).indexOf(label);
    if (at < 0)
        return;
    const QString key = keysOf(card).at(at);
    // Picking the current period again would otherwise drop the hero's value and restart its watch
    // for nothing.
    if (key == periodOf(card))
        return;
    try {
        switch (card) {
        case Hero:
            m_heroPeriod = key;
            // Before start() only the texts are rebuilt; start() then watches whichever period is
            // held by that time.
            if (isStarted())
                watchHero();
            else
                rebuildHero();
            // Returns instead of breaking, because no card rebuilt below depends on the hero's
            // period.
            return;
        case Overview:
            m_overviewPeriod = key;
            break;
        case Ranking:
            m_rankingPeriod = key;
            break;
        }
        // The overview and the ranking need no new load, since all their periods are already in
        // the stored summary.
        rebuildCards();
    } catch (...) {
        qCWarning(lcDashboard).noquote() << "The period could not be changed:" << errorText(std::current_exception());
    }
}

// This and the layout helpers after it only forward to home and touch no member, so their answers
// depend on the arguments alone.
bool DashboardController::twoColumns(qreal bodyWidth) { return home::twoColumns(bodyWidth); }

bool DashboardController::statsInOneRow(qreal rowWidth) { return home::statsInOneRow(rowWidth); }

qreal DashboardController::widestWord(const QString &text, const QFont &font) { return home::widestWord(text, font); }

int DashboardController::wordFitPixelSize(const QString &text, const QFont &font, qreal width, qreal minFactor)
{
    return home::wordFitPixelSize(text, font, width, minFactor);
}

bool DashboardController::labelsNeedRoom(const QStringList &labels, const QFont &font, qreal width, qreal minFactor)
{
    return home::wordsNeedRoom(labels, font, width, minFactor);
}

bool DashboardController::buttonBelowTitle(qreal rowWidth, qreal leading, qreal buttonMinWidth, qreal spacing)
{
    return home::buttonBelowTitle(rowWidth, leading, buttonMinWidth, spacing);
}

// --- Navigation ---------------------------------------------------------------

void DashboardController::go(const QString &route) { goTo(route); }

void DashboardController::push(const QString &route) { pushTo(route); }

void DashboardController::openStat(int position)
{
    // The positions are those of the stat rows in rebuildCards. The payment form is pushed while
    // the other three use go, and an unknown position does nothing.
    switch (position) {
    case 0:
        go(QStringLiteral("/bookings?filter=today"));
        break;
    case 1:
        push(QStringLiteral("/payments/new"));
        break;
    case 2:
        go(QStringLiteral("/customers"));
        break;
    case 3:
        go(QStringLiteral("/bookings?filter=all"));
        break;
    default:
        break;
    }
}

void DashboardController::openBooking(int bookingId)
{
    // An id for which no path can be made opens nothing.
    if (const std::optional<QString> path = routing::bookingPath(QString::number(bookingId)))
        push(*path);
}

void DashboardController::openPlan()
{
    // Having no session counts as having no billing right, which leads to the settings.
    const bool billing = m_sessionValue && m_sessionValue->canManageBilling();
    push(billing ? QStringLiteral("/subscription") : QStringLiteral("/settings"));
}

// --- Branch switcher ------------------------------------------------------------

void DashboardController::openBranchSwitcher()
{
    // A tap during a running load is ignored; loadBranches clears the flag once its wait is over.
    if (m_loadingBranches || !isStarted())
        return;
    m_loadingBranches = true;
    // The task is detached and may outlive both objects, so it gets guarded pointers that turn
    // null when their object is destroyed.
    detach(loadBranches(QPointer<DashboardController>(this), QPointer<state::Container>(&container())), "Branch switcher");
}

// Loads the branches, then either asks for the sheet or reports the switch as finished. Members
// are reached through self, and both pointers are tested again after the wait, because either
// object can be destroyed while the coroutine is suspended.
QCoro::Task<void> DashboardController::loadBranches(QPointer<DashboardController> self, QPointer<state::Container> container)
{
    if (!self || !container)
        co_return;
    // Noted before the wait. The tile marked as current and the check in chooseBranch both use
    // this id, so they agree even if the session changes in between.
    self->m_notedSalonId = self->m_sessionValue ? self->m_sessionValue->salonId.value_or(QString()) : QString();
    // Stays without a value only on failure; an empty list of branches is a success and still
    // opens the sheet.
    std::optional<QList<SalonOption>> options;
    try {
        options = co_await container->future(branchesProvider);
    } catch (...) {
        qCWarning(lcDashboard).noquote() << "The branches could not be loaded:" << errorText(std::current_exception());
        // The next tap loads them again instead of meeting the same failure.
        if (container)
            container->invalidate(branchesProvider);
    }
    if (!self)
        co_return;
    // Cleared before the outcome is examined, so that a failed load does not block the next tap.
    self->m_loadingBranches = false;
    if (!options) {
        SnackHost::instance()->enqueue(tx(QT_TRANSLATE_NOOP("qv::DashboardController", "Could not load branches")));
        emit self->branchSwitchFinished();
        co_return;
    }
    // The tiles carry display text only, so the full options are kept for chooseBranch to find by
    // id.
    self->m_branchOptions = *options;
    QList<BranchTileRow> tiles;
    for (const SalonOption &option : std::as_const(*options)) {
        tiles.append(BranchTileRow{option.id, option.branch, option.location + QStringLiteral(" · ") + option.badge,
                                   option.id == self->m_notedSalonId});
    }
    // The rows are set before the signal, so the sheet opens with its tiles in place.
    self->m_branchTiles.setRows(std::move(tiles));
    emit self->branchSheetRequested();
}

void DashboardController::chooseBranch(const QString &branchId)
{
    // Picking the current branch ends the exchange without a request.
    if (branchId == m_notedSalonId) {
        emit branchSwitchFinished();
        return;
    }
    const auto it = std::find_if(m_branchOptions.cbegin(), m_branchOptions.cend(),
                                 [&](const SalonOption &o) { return o.id == branchId; });
    // An id that is not among the loaded options ends it quietly as well.
    if (it == m_branchOptions.cend()) {
        emit branchSwitchFinished();
        return;
    }
    // Copied, because a later load may replace m_branchOptions while the request is still running.
    const SalonOption option = *it;
    // The invalidation names the summary family without a period, since the figures of all periods
    // depend on the branch, the hero's as much as those of "today".
    run("Switch branch",
        {
            .request = [option](state::Container &c) -> QCoro::Task<void> {
                co_await c.notifier(authSessionProvider).selectSalon(option);
            },
            .invalidate = [](state::Container &c) { c.invalidate(dashboardSummaryProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    if (!outcome.ok)
                        SnackHost::instance()->enqueue(outcome.message());
                    // Sent on success and on failure alike, so the view is told in both cases that
                    // the switch is over.
                    emit branchSwitchFinished();
                },
        });
}

// --- Warm-up --------------------------------------------------------------------

void DashboardController::warmUp()
{
    // Runs once per controller. A call before start() returns without using up that one run.
    if (m_warmedUp || !isStarted())
        return;
    // Set before the attempt, so a warm-up that fails is not tried again.
    m_warmedUp = true;
    try {
        // Single loads that throw are already caught inside; the handler here covers what is
        // thrown around them, such as while the keys are built.
        warmUpFrontDesk(container(), QDate::currentDate());
    } catch (...) {
        qCWarning(lcDashboard).noquote() << "The warm-up could not start:" << errorText(std::current_exception());
    }
}

} // namespace qv
