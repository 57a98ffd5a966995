#include "features/inquiries/application/inquiry_actions.h"

#include "core/api/errors.h"
#include "core/state/provider_container.h"
#include "features/inquiries/data/inquiries_providers.h"

#include <QDebug>

namespace qv {

QCoro::Task<void> InquiryActions::toggleRead(QPointer<state::Container> container, QString id,
                                             QPointer<QObject> screen, QPointer<SnackHost> host)
{
    if (!container)
        co_return;
    state::InFlightIds *guard = nullptr;
    try {
        guard = &container->notifier(inquiryTogglesInFlightProvider);
    } catch (...) {
        co_return;
    }
    if (!guard->begin(id))
        co_return;
    const QPointer<state::InFlightIds> guardAlive(guard);

    QString failure;
    bool reload = false;
    try {
        const std::shared_ptr<InquiriesApi> api = container->read(inquiriesApiProvider);
        co_await api->toggleRead(id);
        reload = true;
    } catch (const ApiException &error) {
        failure = error.displayMessage();
    } catch (...) {
        qDebug().noquote() << "Inquiry read change failed:" << errorText(std::current_exception());
        failure = tr("Something went wrong. Please try again.");
        reload = true; // it may have reached the service
    }

    if (reload && container) {
        container->invalidate(inquiriesListProvider);
        // Held until the new state is on screen, so a second tap answers what it shows.
        if (screen) {
            try {
                (void)co_await container->future(inquiriesListProvider);
            } catch (...) {
                // The list shows its own error.
            }
        }
    }
    if (guardAlive)
        guardAlive->end(id);
    if (!failure.isEmpty() && screen && host)
        host->enqueue(failure);
}

} // namespace qv
