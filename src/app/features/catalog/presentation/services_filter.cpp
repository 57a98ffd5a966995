/*
 * Derives the chips from the services, settles which chip counts as selected and picks the
 * services under it; the functions keep no state.
 */
#include "features/catalog/presentation/services_filter.h"

namespace qv {

QStringList serviceChips(const QList<ServiceItem> &services)
{
    // Because "All" is in the list from the start, a category spelt exactly so adds no second
    // chip.
    QStringList chips{allServicesChip};
    for (const ServiceItem &service : services)
        if (!service.category.trimmed().isEmpty() && !chips.contains(service.category))
            chips << service.category;
    return chips;
}

QString effectiveServiceChip(const QStringList &chips, const QString &chosen)
{
    return chips.contains(chosen) ? chosen : allServicesChip;
}

QList<ServiceItem> servicesUnderChip(const QList<ServiceItem> &services, const QString &chip)
{
    if (chip == allServicesChip)
        return services;
    QList<ServiceItem> out;
    for (const ServiceItem &service : services)
        if (service.category == chip)
            out << service;
    return out;
}

} // namespace qv
