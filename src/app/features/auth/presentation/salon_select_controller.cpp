/*
 * Lists the branches, stores the chosen one in the session and moves on to the home screen.
 * follow() feeds show(), which keeps the options and the displayed rows in the same order, so a
 * row index from the view addresses the same branch in both. A tap goes through choose(), a lone
 * branch through autoPickPending and runAutoPick(); both end in pick(), which stops the watcher
 * first and starts it again only when storing fails.
 */
#include "features/auth/presentation/salon_select_controller.h"

#include "core/routing/router.h"
#include "features/auth/data/auth_providers.h"

namespace qv {

BranchRow BranchRow::of(const SalonOption &option)
{
    const QString location = option.location.trimmed();
    // Location "North" with badge "Main" gives "North · Main"; a location of " — " trims to the
    // dash and leaves "Main" alone. The trimmed text serves only this test, the location is shown
    // as it came.
    const bool noLocation = location.isEmpty() || location == QStringLiteral("—");
    return BranchRow{option.id, option.branch,
                     noLocation ? option.badge : option.location + QStringLiteral(" · ") + option.badge};
}

SalonSelectController::SalonSelectController(QObject *parent) : ScreenController(parent) {}

SalonSelectController::~SalonSelectController() = default;

void SalonSelectController::start()
{
    share(m_signOut);
    m_session = container().listen(
        authSessionProvider, [this](const std::optional<AuthSession> &, const AuthSession &next) { setOwner(next.ownerName); },
        true);
    follow();
}

void SalonSelectController::follow()
{
    m_branches.watch(
        container(), branchesProvider, [this](const QList<SalonOption> *options) { show(options); },
        [](const QList<SalonOption> &options) { return options.isEmpty(); });
}

void SalonSelectController::show(const QList<SalonOption> *options)
{
    // A null pointer counts as an empty list, which also clears the rows, so no tap can reach a
    // branch of an earlier list.
    m_options = options ? *options : QList<SalonOption>{};
    QList<BranchRow> rows;
    rows.reserve(m_options.size());
    for (const SalonOption &option : std::as_const(m_options))
        rows.append(BranchRow::of(option));
    m_rows.setRows(std::move(rows));
    // m_autoPicked is never reset: after a failed automatic pick the list comes back through here,
    // and without the flag a lone branch would be tried again in a loop.
    if (m_options.size() == 1 && !m_autoPicked) {
        // The lone branch is picked once, by itself, after this frame.
        m_autoPicked = true;
        m_single = m_options.first();
        setPicking(true);
        emit autoPickPending();
    }
}

void SalonSelectController::setOwner(const std::optional<QString> &name)
{
    // The two signals are decided separately: going from no name to an empty one changes
    // hasOwnerName but not the text.
    const bool had = m_ownerName.has_value();
    const QString before = ownerName();
    m_ownerName = name;
    if (ownerName() != before)
        emit ownerNameChanged();
    if (had != m_ownerName.has_value())
        emit hasOwnerNameChanged();
}

void SalonSelectController::setPicking(bool picking)
{
    if (m_picking == picking)
        return;
    m_picking = picking;
    emit pickingChanged();
}

void SalonSelectController::setPickFailed(bool failed)
{
    if (m_pickFailed == failed)
        return;
    m_pickFailed = failed;
    emit pickErrorChanged();
}

void SalonSelectController::retranslate()
{
    if (m_pickFailed)
        emit pickErrorChanged();
}

void SalonSelectController::runAutoPick()
{
    if (!m_single || m_choosing)
        return;
    // The exchange empties m_single, so a second call from the view finds nothing left to pick.
    const SalonOption option = *std::exchange(m_single, std::nullopt);
    pick(option);
}

void SalonSelectController::choose(int row)
{
    if (m_choosing || row < 0 || row >= m_options.size())
        return;
    setPickFailed(false);
    pick(m_options.at(row));
}

void SalonSelectController::pick(SalonOption option)
{
    // Set before the request starts and held until its completion, so neither a tap nor the
    // automatic pick can begin a second choice.
    m_choosing = true;
    // Storing the choice changes the session, and the branch list reloads for
    // it: what the screen shows stays as it is until it leaves.
    m_branches.stop();
    run("Choosing the branch",
        {
            .request = [option](state::Container &c) { return c.notifier(authSessionProvider).selectSalon(option); },
            .done =
                [this](const ActionOutcome &outcome) {
                    m_choosing = false;
                    if (outcome.ok) {
                        router().go(QStringLiteral("/home"));
                        return;
                    }
                    // The branch could not be stored: the user stays here and
                    // sees the list again (also after an automatic pick) with
                    // the message, and may tap.
                    setPickFailed(true);
                    setPicking(false);
                    follow();
                },
        });
}

} // namespace qv
