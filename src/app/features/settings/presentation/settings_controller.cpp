/*
 * Keeps the settings screen's switches and derived texts in step with the settings provider.
 * Values arrive through the watcher into show(), which fills the switches and rebuilds the texts.
 * A user's change goes through setSwitch(), which moves the switch first, sends the update and
 * then invalidates the provider. The saving flag spans that whole round trip and blocks further
 * changes until the action has ended.
 */
#include "features/settings/presentation/settings_controller.h"

#include "core/errors/errors.h"
#include "core/routing/router.h"
#include "core/widgets/snack_host.h"
#include "features/settings/data/settings_providers.h"
#include "features/settings/presentation/settings_texts.h"

namespace qv::settings {

SettingsController::SettingsController(QObject *parent) : ScreenController(parent) { updateTexts(); }

void SettingsController::start()
{
    m_watcher.watch(container(), settingsProvider, [this](const AppSettings *settings) { show(settings); });
}

void SettingsController::show(const AppSettings *settings)
{
    if (!settings)
        return; // loading or an error: the switches keep their positions for the next value
    m_current = *settings;
    bool moved = false;
    for (int i = 0; i < int(m_switches.size()); ++i) {
        // The first value fills every switch; later ones touch only those marked in m_resync. If
        // saving switch 2 ends as unexpected, the next value sets m_switches[2] alone and clears
        // its mark.
        if (!m_seeded || m_resync[i]) {
            const bool server = switchValue(*settings, SettingsSwitch(i));
            moved = moved || m_switches[i] != server;
            m_switches[i] = server;
            m_resync[i] = false;
        }
    }
    m_seeded = true;
    if (moved)
        emit switchesChanged();
    updateTexts();
}

void SettingsController::retranslate() { updateTexts(); }

void SettingsController::updateTexts()
{
    // Until settings have arrived a default AppSettings supplies the texts, so the constructor and
    // a language change can both call this.
    const AppSettings s = m_current.value_or(AppSettings{});
    m_planLabel = settingsPlanLabel(s.plan);
    // Qualified because the plain name would find the class's own getter, which takes no argument.
    m_brandSubtitle = qv::settings::brandSubtitle(s);
    m_logoSubtitle = qv::settings::logoSubtitle(s);
    m_depositText = qv::settings::depositText(s.depositPercent);
    m_vatText = qv::settings::vatText(s.vatRate, s.currency);
    emit textsChanged();
}

void SettingsController::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void SettingsController::setSwitch(int which, bool value)
{
    // The number comes from QML, so its range is checked before it indexes the array. Requiring
    // m_seeded keeps a change from being compared with the initial positions instead of received
    // ones.
    if (which < 0 || which >= int(m_switches.size()) || m_saving || !m_seeded || !isStarted())
        return;
    const bool previous = m_switches[which];
    if (previous == value)
        return;
    m_switches[which] = value;
    emit switchesChanged();
    // Set before run(), so a second call made during the request returns at the guard above.
    setSaving(true);

    const boost::json::object body = settingsChangeBody(SettingsSwitch(which), value);
    run("Settings change",
        {
            .request = [body](state::Container &c) -> QCoro::Task<void> {
                const auto api = c.read(settingsApiProvider);
                try {
                    co_await api->update(body);
                } catch (const TypeError &) {
                    // Accepted: the screen reloads the settings instead of reading
                    // this reply, so a malformed member does not undo the change.
                }
            },
            .invalidate = [](state::Container &c) { c.invalidate(settingsProvider); },
            .done =
                [this, which, previous](const ActionOutcome &outcome) {
                    if (!outcome.ok) {
                        // Back to what the service holds: the position before the change,
                        // and, when the change may have gone through, what the reload says.
                        m_switches[which] = previous;
                        m_resync[which] = outcome.unexpected;
                        emit switchesChanged();
                        SnackHost::instance()->enqueue(outcome.message());
                    }
                    // Cleared after any rollback, so the switches are enabled again only once they
                    // show their restored position.
                    setSaving(false);
                    emit saveFinished(outcome.ok);
                },
        });
}

void SettingsController::openAppearance()
{
    if (isStarted())
        pushTo(QStringLiteral("/settings/appearance"));
}

void SettingsController::openSubscription()
{
    if (isStarted())
        pushTo(QStringLiteral("/subscription"));
}

} // namespace qv::settings
