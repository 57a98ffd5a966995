/*
 * Starts five provider reads from one set of keys derived from the given day, and neither waits
 * for them nor looks at their results. Each read sits in its own lambda so that the loop can catch
 * what one throws and still start the rest.
 */
#include "features/dashboard/application/front_desk_warmup.h"

#include "core/errors/errors.h"
#include "core/state/provider_container.h"
#include "core/utils/log_categories.h"
#include "features/bookings/data/booking_providers.h"
#include "features/clients/data/client_providers.h"
#include "features/dashboard/presentation/home_formats.h"

#include <functional>

namespace qv {

FrontDeskWarmUpKeys frontDeskWarmUpKeys(const QDate &today)
{
    FrontDeskWarmUpKeys keys;
    keys.dayKey = home::dayKey(today);
    // For a Wednesday the 15th this key comes from Monday the 13th, while dayKey stays on the
    // 15th.
    keys.weekMondayKey = home::dayKey(home::mondayOf(today));
    return keys;
}

void warmUpFrontDesk(state::Container &container, const QDate &today)
{
    const FrontDeskWarmUpKeys keys = frontDeskWarmUpKeys(today);
    // The lambdas hold references to keys and container, which is sound because they run only
    // inside this function.
    const std::function<void()> loads[] = {
        [&] { container.read(appointmentsProvider(keys.todayFilter)); },
        [&] { container.read(appointmentsProvider(keys.upcomingFilter)); },
        [&] { container.read(dayAppointmentsProvider(keys.dayKey)); },
        [&] { container.read(weekBookingCountsProvider(keys.weekMondayKey)); },
        [&] { container.read(clientsListProvider(keys.clientSearch)); },
    };
    for (const auto &load : loads) {
        try {
            load();
        } catch (...) {
            qCWarning(lcDashboard).noquote() << "A warm-up load could not start:" << errorText(std::current_exception());
        }
    }
}

} // namespace qv
