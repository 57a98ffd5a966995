/*
 * Keeps three local switches apart from the service's values and sends them together. Each switch
 * is an optional: empty until the first payload or the user fills it, and from then on out of the
 * payload's reach. A save copies all three, blocks changes until the outcome arrives, and on
 * success invalidates the shared provider.
 */
#include "features/integrations/presentation/whatsapp_integration_controller.h"

#include <QCoreApplication>

#include "core/errors/errors.h"
#include "core/widgets/snack_host.h"
#include "features/integrations/data/integrations_providers.h"

namespace qv::integrations {

WhatsAppIntegrationController::WhatsAppIntegrationController(QObject *parent) : IntegrationsController(parent) {}

void WhatsAppIntegrationController::shown(const IntegrationsPayload *payload)
{
    if (!payload)
        return;
    const WhatsAppIntegration &w = payload->whatsapp;
    bool changed = false;
    // Fills only an empty choice. If the service says true and the user has switched to false, a
    // reload that still says true changes nothing.
    const auto seed = [&changed](std::optional<bool> &choice, bool server) {
        if (!choice) {
            choice = server;
            changed = true;
        }
    };
    seed(m_cloud, w.cloudEnabled);
    seed(m_confirm, w.notifyConfirmation);
    seed(m_reminder, w.notifyReminder);
    if (changed)
        emit choicesChanged();
}

void WhatsAppIntegrationController::setChoice(std::optional<bool> &choice, bool on)
{
    // An empty choice differs from false: the getter shows false for both, but setting false on an
    // empty one stores it, and seeding then passes it by. During a save the switches stay as they
    // were sent.
    if (m_saving || (choice && *choice == on))
        return;
    choice = on;
    emit choicesChanged();
}

void WhatsAppIntegrationController::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit savingChanged();
}

void WhatsAppIntegrationController::save()
{
    // All three must hold a value, since they are dereferenced below.
    if (m_saving || !isStarted() || !m_cloud || !m_confirm || !m_reminder)
        return;
    setSaving(true);
    const bool cloud = *m_cloud, confirm = *m_confirm, reminder = *m_reminder;
    run("WhatsApp settings",
        {
            .request = [cloud, confirm, reminder](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<IntegrationsApi> api = c.read(integrationsApiProvider);
                try {
                    co_await api->updateWhatsApp(cloud, confirm, reminder);
                } catch (const TypeError &) {
                    // Saved: the screen reloads instead of reading this reply.
                }
            },
            .invalidate = [](state::Container &c) { c.invalidate(integrationsProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    SnackHost::instance()->enqueue(
                        outcome.ok ? QCoreApplication::translate("WhatsAppIntegrationController", "WhatsApp settings saved")
                                   : outcome.message());
                    // Lowered before the signal, so a listener can change a switch or save again.
                    setSaving(false);
                    emit saveFinished(outcome.ok);
                },
        });
}

} // namespace qv::integrations
