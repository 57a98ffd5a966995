#include "features/inquiries/application/inquiry_actions.h"

#include "core/errors/errors.h"
#include "core/screen/user_action.h"
#include "core/state/provider_container.h"
#include "features/inquiries/data/inquiries_providers.h"

namespace qv {

QCoro::Task<void> InquiryActions::toggleRead(QPointer<state::Container> container, QString id,
                                             QPointer<QObject> screen, QPointer<SnackHost> host)
{
    QPointer<state::InFlightIds> guard;
    try {
        if (container)
            guard = &container->notifier(inquiryTogglesInFlightProvider);
    } catch (...) {
    }
    if (!guard || !guard->begin(id))
        co_return;

    const std::function<void()> reload = [container] {
        if (container)
            container->invalidate(inquiriesListProvider);
    };
    std::function<QCoro::Task<void>()> work = [container, id]() -> QCoro::Task<void> {
        if (!container)
            throw StateError(QStringLiteral("Not ready"));
        const std::shared_ptr<InquiriesApi> api = container->read(inquiriesApiProvider);
        co_await api->toggleRead(id);
    };
    QCoro::Task<ActionOutcome> flipping = runUserAction("Inquiry read change", std::move(work), reload);
    const ActionOutcome outcome = co_await std::move(flipping);
    if (outcome.ok)
        reload();
    if ((outcome.ok || outcome.unexpected) && container && screen) {
        // Held until the new state is on screen, so a second tap answers what it shows.
        try {
            QCoro::Task<InquiriesPayload> next = container->future(inquiriesListProvider);
            (void)co_await std::move(next);
        } catch (...) {
            // The list shows its own error.
        }
    }
    if (guard)
        guard->end(id);
    if (!outcome.ok && screen && host)
        host->enqueue(outcome.message());
}

} // namespace qv
