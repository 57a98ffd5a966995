#include "features/dashboard/application/front_desk_warmup.h"

#include "core/errors/errors.h"
#include "features/dashboard/presentation/home_formats.h"

#include <QDebug>
#include <QList>

namespace qv {

namespace {
QList<FrontDeskWarmUp> &loads()
{
    static QList<FrontDeskWarmUp> list;
    return list;
}
} // namespace

FrontDeskWarmUpKeys frontDeskWarmUpKeys(const QDate &today)
{
    FrontDeskWarmUpKeys keys;
    keys.dayKey = home::dayKey(today);
    keys.weekMondayKey = home::dayKey(home::mondayOf(today));
    return keys;
}

void registerFrontDeskWarmUp(FrontDeskWarmUp load)
{
    loads().append(std::move(load));
}

void warmUpFrontDesk(state::Container &container, const QDate &today)
{
    const FrontDeskWarmUpKeys keys = frontDeskWarmUpKeys(today);
    for (const FrontDeskWarmUp &load : std::as_const(loads())) {
        try {
            load(container, keys);
        } catch (...) {
            qDebug().noquote() << "A warm-up load could not start:" << errorText(std::current_exception());
        }
    }
}

} // namespace qv
