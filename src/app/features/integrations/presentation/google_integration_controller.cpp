/*
 * Runs the Google screen's actions one at a time and keeps its Place ID text. The public actions
 * only choose a request and a log label; runAction holds the busy flag from the start until the
 * outcome arrives, then reports it. A success invalidates the shared provider, and the new payload
 * comes back through the base class.
 */
#include "features/integrations/presentation/google_integration_controller.h"

#include <QCoreApplication>

#include "core/errors/errors.h"
#include "core/widgets/snack_host.h"
#include "features/integrations/data/integrations_providers.h"

namespace qv::integrations {

GoogleIntegrationController::GoogleIntegrationController(QObject *parent) : IntegrationsController(parent) {}

void GoogleIntegrationController::setPlaceId(const QString &placeId)
{
    if (m_placeId == placeId)
        return;
    m_placeId = placeId;
    emit placeIdChanged();
}

void GoogleIntegrationController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void GoogleIntegrationController::shown(const IntegrationsPayload *payload)
{
    // A null payload means loading or an error, and hasPlaceId must hold before placeId is
    // dereferenced. Once seeded, a reload no longer touches the field, so the user's edits stay.
    if (!payload || m_seeded || !payload->google.hasPlaceId())
        return;
    m_seeded = true;
    setPlaceId(*payload->google.placeId);
}

void GoogleIntegrationController::runAction(const char *what, Request request)
{
    if (m_busy || !isStarted())
        return;
    // Raised before run, because the done callback is what lowers it again.
    setBusy(true);
    run(what,
        {
            .request = [request](state::Container &c) -> QCoro::Task<void> {
                const std::shared_ptr<IntegrationsApi> api = c.read(integrationsApiProvider);
                try {
                    co_await request(*api);
                } catch (const TypeError &) {
                    // Done: the screen reloads instead of reading this reply.
                }
            },
            .invalidate = [](state::Container &c) { c.invalidate(integrationsProvider); },
            .done =
                [this](const ActionOutcome &outcome) {
                    SnackHost::instance()->enqueue(
                        outcome.ok ? QCoreApplication::translate("GoogleIntegrationController", "Updated") : outcome.message());
                    setBusy(false);
                    emit actionFinished(outcome.ok);
                },
        });
}

void GoogleIntegrationController::markLinked()
{
    runAction("Google profile linked", [](IntegrationsApi &api) -> QCoro::Task<void> { co_await api.markGbpLinked(); });
}

void GoogleIntegrationController::connectPlaceId()
{
    // The trimmed copy travels with the request; the field itself keeps the text as typed.
    const QString placeId = m_placeId.trimmed();
    runAction("Google place id", [placeId](IntegrationsApi &api) -> QCoro::Task<void> { co_await api.connectGoogle(placeId); });
}

void GoogleIntegrationController::syncNow()
{
    runAction("Google sync", [](IntegrationsApi &api) -> QCoro::Task<void> { co_await api.syncGoogle(); });
}

void GoogleIntegrationController::toggleSchedule()
{
    if (!payload())
        return;
    // Fixed from the payload last shown: if that says enabled, the request sends false, whatever
    // arrives afterwards.
    const bool enable = !payload()->google.scheduleEnabled;
    runAction("Google schedule sync",
              [enable](IntegrationsApi &api) -> QCoro::Task<void> { co_await api.toggleSchedule(enable); });
}

} // namespace qv::integrations
