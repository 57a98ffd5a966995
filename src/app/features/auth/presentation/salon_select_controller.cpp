#include "features/auth/presentation/salon_select_controller.h"

#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "features/auth/data/auth_providers.h"

#include <QDebug>
#include <QVariantMap>

namespace qv {

namespace {
// The card's second line: the location (left out when "—" or blank), " · ", the badge.
QString subtitleOf(const SalonOption &option)
{
    const QString location = option.location.trimmed();
    if (location.isEmpty() || location == QStringLiteral("—"))
        return option.badge;
    return option.location + QStringLiteral(" · ") + option.badge;
}
} // namespace

SalonSelectController::SalonSelectController(QObject *parent) : QObject(parent)
{
    connect(&m_signOut, &SignOutAction::runningChanged, this, &SalonSelectController::changed);
    connect(&m_signOut, &SignOutAction::finished, this, &SalonSelectController::signedOut);
}

SalonSelectController::~SalonSelectController() = default;

state::Container *SalonSelectController::container() const
{
    return m_container ? m_container.data() : state::Container::app();
}

void SalonSelectController::setContainer(state::Container *container)
{
    m_container = container;
    follow();
}

void SalonSelectController::componentComplete()
{
    follow();
}

void SalonSelectController::follow()
{
    state::Container *c = container();
    if (!c)
        return;
    try {
        m_sessionSub = c->listen(
            authSessionProvider,
            [this](const std::optional<AuthSession> &, const AuthSession &next) {
                if (m_ownerName != next.ownerName) {
                    m_ownerName = next.ownerName;
                    emit changed();
                }
            },
            true);
        m_branchesSub = c->listen(
            branchesProvider,
            [this](const std::optional<state::AsyncValue<QList<SalonOption>>> &,
                   const state::AsyncValue<QList<SalonOption>> &next) { update(next); },
            true);
    } catch (const std::exception &e) {
        qDebug().noquote() << "Branch choice: the session cannot be followed:" << e.what();
    }
}

void SalonSelectController::update(const state::AsyncValue<QList<SalonOption>> &value)
{
    // While a choice is stored the session changes and the list reloads for
    // it; the area keeps what it shows until the screen leaves.
    if (m_frozen || m_choosing)
        return;
    if (value.showsLoading()) {
        // The first load, or a new session's list: nothing of the old one shows.
        m_area = QStringLiteral("loading");
        m_options.clear();
        m_errorText.clear();
    } else if (value.showsError()) {
        m_area = QStringLiteral("error");
        m_errorText = value.errorText();
    } else if (value.showsValue()) {
        m_options = value.value();
        m_errorText.clear();
        if (m_options.isEmpty()) {
            m_area = QStringLiteral("empty");
        } else if (m_options.size() == 1 && !m_autoPicked) {
            // The single branch is picked once, by itself, after this frame.
            m_autoPicked = true;
            m_single = m_options.first();
            m_area = QStringLiteral("picking");
            emit changed();
            emit autoPickPending();
            return;
        } else {
            m_area = QStringLiteral("list");
        }
    }
    emit changed();
}

QVariantList SalonSelectController::branches() const
{
    QVariantList list;
    list.reserve(m_options.size());
    for (const SalonOption &option : m_options) {
        QVariantMap row;
        row.insert(QStringLiteral("id"), option.id);
        row.insert(QStringLiteral("branch"), option.branch);
        row.insert(QStringLiteral("subtitle"), subtitleOf(option));
        list.append(row);
    }
    return list;
}

void SalonSelectController::preview(const QString &ownerName, const QVariantList &branches)
{
    m_branchesSub.cancel();
    m_sessionSub.cancel();
    m_frozen = true;
    m_ownerName = ownerName;
    m_options.clear();
    for (const QVariant &entry : branches) {
        const QVariantMap map = entry.toMap();
        SalonOption option;
        option.id = QString::number(m_options.size() + 1);
        option.branch = map.value(QStringLiteral("branch")).toString();
        option.location = map.value(QStringLiteral("location")).toString();
        option.badge = map.value(QStringLiteral("badge")).toString();
        m_options.append(option);
    }
    m_area = m_options.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
    emit changed();
}

void SalonSelectController::runAutoPick()
{
    if (!m_single || m_choosing || m_frozen)
        return;
    const SalonOption option = *m_single;
    m_single.reset();
    m_choosing = true;
    detach(runChoose(QPointer<SalonSelectController>(this), option), "Choosing the branch");
}

void SalonSelectController::choose(int index)
{
    if (m_choosing || m_frozen || index < 0 || index >= m_options.size())
        return;
    m_choosing = true;
    if (m_pickFailed) {
        m_pickFailed = false;
        emit changed();
    }
    detach(runChoose(QPointer<SalonSelectController>(this), m_options.at(index)), "Choosing the branch");
}

QCoro::Task<void> SalonSelectController::runChoose(QPointer<SalonSelectController> self, SalonOption option)
{
    bool ok = false;
    try {
        state::Container *c = self ? self->container() : nullptr;
        if (!c)
            throw StateError(QStringLiteral("Not ready"));
        co_await c->notifier(authSessionProvider).selectSalon(option);
        ok = true;
    } catch (...) {
        qDebug().noquote() << "Choosing the branch failed:" << qv::errorText(std::current_exception());
    }
    if (!self)
        co_return;
    self->m_choosing = false;
    if (ok) {
        self->m_frozen = true;
        emit self->picked();
        co_return;
    }
    // The branch could not be stored: the user stays here and sees the list
    // again (also after an automatic pick) with the message, and may tap.
    self->m_pickFailed = true;
    if (self->m_area == QStringLiteral("picking"))
        self->m_area = self->m_options.isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
    emit self->changed();
}

void SalonSelectController::retry()
{
    if (state::Container *c = container())
        c->invalidate(branchesProvider);
}

void SalonSelectController::signOut()
{
    m_signOut.setContainer(container());
    m_signOut.run();
}

} // namespace qv
