#pragma once
// The texts and colours a client shows wherever it appears (the list's card,
// the detail): its tag, its visit count and its last visit, in the language in
// force.

#include "features/clients/data/client_models.h"

#include <QColor>
#include <QDate>
#include <QPair>
#include <QString>

#include <optional>

namespace qv {

// The list's chips, in this order. All applies no tag test; each other value
// keeps only the clients of the tag of the same name.
enum class ClientsFilter { all, newClient, regular, vip, inactive };

bool clientPassesFilter(const ClientItem &client, ClientsFilter filter);
// The local text test: the trimmed, lower-cased query is empty, or the
// lower-cased name, phone or e-mail contains it.
bool clientMatchesText(const ClientItem &client, const QString &query);

// "New", "Regular", "VIP", "Inactive".
QString clientTagDisplay(ClientTag tag);
// "All" and "New", then the tag labels.
QString clientsFilterLabel(ClientsFilter filter);
// The tag pill's (background, text) in the theme in force.
QPair<QColor, QColor> clientTagColors(ClientTag tag);
// "1 visit", "N visits".
QString clientVisitsLabel(int visits);
// " clients" after every count, 1 included.
QString clientsCountLabel(qsizetype count);

// None without a last visit; "Today" for today and any later day,
// "Yesterday", else "d MMM" in this year or "d MMM y" (in `localeName`).
// Days are calendar dates: the visit's own date (its UTC date for a UTC time)
// against `today`.
std::optional<QString> clientLastVisitLabel(const ClientItem &client, const QDate &today, const QString &localeName);
// The same for the current date and the language in force.
std::optional<QString> clientLastVisitLabel(const ClientItem &client);

} // namespace qv
