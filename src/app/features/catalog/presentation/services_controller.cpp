/*
 * Holds the service list and the chosen chip, and derives both row models from them in rebuild().
 * A new list, a tap and a language change all end there, so chips and cards come from the same
 * state.
 */
#include "services_controller.h"

#include "features/catalog/data/catalog_providers.h"
#include "features/catalog/presentation/services_filter.h"

namespace qv {

ServicesController::ServicesController(QObject *parent) : ScreenController(parent), m_chosen(allServicesChip) {}

void ServicesController::start()
{
    m_services.watch(
        container(), apiServicesProvider, [this](const QList<ServiceItem> *list) { show(list); },
        [](const QList<ServiceItem> &list) { return list.isEmpty(); });
}

void ServicesController::retranslate() { rebuild(); }

void ServicesController::choose(const QString &key)
{
    // The signal is for a real change of choice; a repeated tap still rebuilds the rows.
    if (m_chosen != key) {
        m_chosen = key;
        emit chosenChanged();
    }
    rebuild();
}

void ServicesController::show(const QList<ServiceItem> *services)
{
    m_list = services ? *services : QList<ServiceItem>{};
    rebuild();
}

void ServicesController::rebuild()
{
    const QStringList keys = serviceChips(m_list);
    // With "Hair" chosen and a list holding just "Nails", this gives "All" and every card is
    // shown, while m_chosen stays "Hair" for a later list.
    const QString selected = effectiveServiceChip(keys, m_chosen);
    QList<ServiceChipRow> chips;
    chips.reserve(keys.size());
    for (const QString &key : keys)
        chips.append({key, key == allServicesChip ? tr("All") : key, key == selected});
    m_chips.setRows(std::move(chips));

    QList<ServiceRow> rows;
    for (const ServiceItem &service : servicesUnderChip(m_list, selected))
        rows.append({service.id, service.name, service.category + QStringLiteral(" · ") + service.durationLabel,
                     service.priceFormatted, ServicesMock::categoryColorName(service.category)});
    m_rows.setRows(std::move(rows));
}

} // namespace qv
