#pragma once
// The services screen's category chips and the services each chip shows.

#include "features/catalog/data/catalog_models.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// The key of the all-services chip (its label is localised, the key is not).
inline const QString allServicesChip = QStringLiteral("All");

// "All", then each category as written, in order of first appearance; a
// category that is blank once trimmed makes no chip, and texts that differ in
// case or surrounding blanks make separate chips.
QStringList serviceChips(const QList<ServiceItem> &services);

// The chip shown selected: the chosen one while it exists, else "All". The
// choice itself is kept, so a category that comes back is selected again.
QString effectiveServiceChip(const QStringList &chips, const QString &chosen);

// The services under a chip, in reply order: all under "All", otherwise
// those whose category is exactly the chip's text.
QList<ServiceItem> servicesUnderChip(const QList<ServiceItem> &services, const QString &chip);

} // namespace qv
