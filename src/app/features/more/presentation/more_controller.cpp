/*
 * Turns the session and the current language into what the More tab shows. The session listener
 * stores each new session and calls rebuild(), which flattens the visible sections into one row
 * list; a language change takes the same path. The owner card getters compute from the stored
 * session on each read, so the signal at the end of rebuild() is what refreshes them.
 */
#include "features/more/presentation/more_controller.h"

#include "core/routing/router.h"
#include "features/auth/data/auth_providers.h"
#include "features/more/application/more_menu.h"

namespace qv::more {

MoreController::MoreController(QObject *parent) : ScreenController(parent) {}

void MoreController::start()
{
    m_subscription = container().listen(
        authSessionProvider,
        [this](const std::optional<AuthSession> &, const AuthSession &next) {
            m_session = next;
            rebuild();
        },
        true);
}

void MoreController::retranslate() { rebuild(); }

void MoreController::rebuild()
{
    // Each row copies its section's texts, because the sections are temporaries that are gone
    // after the loop.
    QList<MenuRow> rows;
    for (const MoreMenuSection &section : MoreMenu::sectionsFor(m_session)) {
        for (int i = 0; i < section.items.size(); ++i) {
            const MoreMenuItem &item = section.items.at(i);
            MenuRow row;
            // Route and label: "Online booking" and "Integrations" share a route.
            row.key = item.route.value_or(QString()) + QLatin1Char('|') + item.icon;
            row.label = item.label;
            row.subtitle = item.subtitle.value_or(QString());
            row.icon = item.icon;
            row.route = item.route.value_or(QString());
            row.sectionTitle = section.title;
            row.accent = section.accent;
            row.soft = section.soft;
            // With three entries, index 0 is first and 2 is last; a lone entry is both.
            row.first = i == 0;
            row.last = i == section.items.size() - 1;
            rows.append(std::move(row));
        }
    }
    m_items.setRows(std::move(rows));
    emit sessionChanged();
}

// Only an absent name gets the fallback; a present but empty one is returned as it is.
QString MoreController::ownerName() const { return m_session.ownerName.value_or(QStringLiteral("Account owner")); }

QString MoreController::roleLine() const
{
    return m_session.roles.isEmpty() ? QStringLiteral("Owner · Manager") : m_session.roleLabel();
}

// The qualified name reaches the free function; a bare placeLine would find this member, which
// takes no argument.
QString MoreController::placeLine() const { return qv::more::placeLine(m_session); }

QString MoreController::planLabel() const { return ownerPlanLabel(m_session); }

void MoreController::openItem(int index)
{
    if (!isStarted() || index < 0 || index >= m_items.count())
        return;
    // Copied, so a rebuild during navigation cannot leave the route dangling.
    const QString route = static_cast<const state::RowModel<MenuRow> &>(m_items).at(index).route;
    if (opensByGoing(route))
        goTo(route);
    else
        pushTo(route);
}

void MoreController::manage()
{
    if (isStarted())
        pushTo(QStringLiteral("/subscription"));
}

} // namespace qv::more
