#pragma once
// A flip of one row on the service (a review shown or hidden, an inquiry read
// or unread) that changes nothing on screen before the reloaded list arrives.
// While a flip of a row is on its way, and until its reloaded list is in (when
// the screen still shows it), another tap on that row does nothing, so a
// double tap flips once and a second tap answers what the screen shows.
//
//   return toggleRow("Inquiry read change", container, inquiryTogglesInFlightProvider, inquiriesListProvider,
//                    RowFlip{inquiriesApiProvider, &InquiriesApi::toggleRead}, id, screen, host);
//
// A success reloads the list; a failure is told (the one error rule of
// runUserAction) and reloads only when it was not the service's answer.
// Never throws.

#include "core/errors/errors.h"
#include "core/state/in_flight_ids.h"
#include "core/state/provider_container.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class SnackHost;

namespace qv {

struct RowToggle {
    const char *what = "Row change";
    QString id;
    // The rows in flight; none: nothing is sent.
    QPointer<state::InFlightIds> inFlight;
    std::function<QCoro::Task<void>()> flip;
    std::function<void()> reload;
    // Awaits the reloaded list (its failure is the list's own to show).
    std::function<QCoro::Task<void>()> reloaded;
    QPointer<QObject> screen;
    QPointer<SnackHost> host;
};

QCoro::Task<void> runRowToggle(RowToggle toggle);

// What sends the flip: a call of the API that a provider of the container's holds.
template<typename Api>
struct RowFlip {
    const state::Provider<std::shared_ptr<Api>> &api;
    QCoro::Task<void> (Api::*call)(QString id) const;
};

// The toggle of row `id` of `list` (a provider of the container's), guarded
// by the holder `inFlight`.
template<typename ListProvider, typename Api>
QCoro::Task<void> toggleRow(const char *what, QPointer<state::Container> container,
                            const state::NotifierProvider<state::InFlightIds> &inFlight, const ListProvider &list,
                            RowFlip<Api> flip, QString id, QPointer<QObject> screen, QPointer<SnackHost> host)
{
    RowToggle toggle;
    toggle.what = what;
    toggle.id = id;
    try {
        if (container)
            toggle.inFlight = &container->notifier(inFlight);
    } catch (...) {
    }
    toggle.flip = [container, api = &flip.api, call = flip.call, id]() -> QCoro::Task<void> {
        if (!container)
            throw StateError(QStringLiteral("Not ready"));
        const std::shared_ptr<Api> client = container->read(*api);
        QCoro::Task<void> sending = ((*client).*call)(id);
        co_await std::move(sending);
    };
    toggle.reload = [container, list = &list] {
        if (container)
            container->invalidate(*list);
    };
    toggle.reloaded = [container, list = &list]() -> QCoro::Task<void> {
        if (!container)
            co_return;
        auto next = container->future(*list);
        (void)co_await std::move(next);
    };
    toggle.screen = std::move(screen);
    toggle.host = std::move(host);
    return runRowToggle(std::move(toggle));
}

} // namespace qv
