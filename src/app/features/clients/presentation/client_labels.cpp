/*
 * Turns a client's tag, visit count and last visit into translated texts and theme colours, and
 * tests clients against a chip and a search text. The functions keep no state: each call looks up
 * the language or theme again, so a caller that stores a result must ask anew after either
 * changes. The short last-visit function only supplies the current date and locale to the full
 * one.
 */
#include "features/clients/presentation/client_labels.h"

#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locales.h"
#include "core/theme/app_colors.h"

#include <QCoreApplication>
#include <QLocale>

namespace qv {

namespace {
// The context must equal the one in each QT_TRANSLATE_NOOP below. That macro only marks the text
// for extraction; the lookup happens here, at the time of the call.
QString t(const char *text) { return QCoreApplication::translate("ClientLabels", text); }
} // namespace

bool clientPassesFilter(const ClientItem &client, ClientsFilter filter)
{
    switch (filter) {
    case ClientsFilter::all:
        return true;
    case ClientsFilter::newClient:
        return client.tag == ClientTag::newClient;
    case ClientsFilter::regular:
        return client.tag == ClientTag::regular;
    case ClientsFilter::vip:
        return client.tag == ClientTag::vip;
    case ClientsFilter::inactive:
        return client.tag == ClientTag::inactive;
    }
    // Reached only by a value outside the enumerators, as a cast from an integer can give; it
    // passes no client.
    return false;
}

bool clientMatchesText(const ClientItem &client, const QString &query)
{
    // Only the ends are trimmed: " Ann " becomes "ann" and finds "Joanna", while a space inside
    // the query must also occur in the field.
    const QString q = query.trimmed().toLower();
    return q.isEmpty() || client.name.toLower().contains(q) || client.phone.toLower().contains(q)
        || client.email.toLower().contains(q);
}

QString clientTagDisplay(ClientTag tag)
{
    switch (tag) {
    case ClientTag::newClient:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "New"));
    case ClientTag::regular:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "Regular"));
    case ClientTag::vip:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "VIP"));
    case ClientTag::inactive:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "Inactive"));
    }
    return {};
}

QString clientsFilterLabel(ClientsFilter filter)
{
    switch (filter) {
    case ClientsFilter::all:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "All"));
    case ClientsFilter::newClient:
        return t(QT_TRANSLATE_NOOP("ClientLabels", "New"));
    case ClientsFilter::regular:
        return clientTagDisplay(ClientTag::regular);
    case ClientsFilter::vip:
        return clientTagDisplay(ClientTag::vip);
    case ClientsFilter::inactive:
        return clientTagDisplay(ClientTag::inactive);
    }
    return {};
}

QPair<QColor, QColor> clientTagColors(ClientTag tag)
{
    using theme::AppColors;
    switch (tag) {
    case ClientTag::newClient:
        return {AppColors::tealSoft(), AppColors::tealDark()};
    case ClientTag::regular:
        return {AppColors::blueSoft(), AppColors::blue()};
    case ClientTag::vip:
        return {AppColors::purpleSoft(), AppColors::purple()};
    case ClientTag::inactive:
        return {AppColors::muted(), AppColors::textMuted()};
    }
    // An unknown tag gives two invalid colours.
    return {};
}

QString clientVisitsLabel(int visits)
{
    if (pluralCategory(AppDateFormat::localeName(), visits) == PluralCategory::One)
        return t(QT_TRANSLATE_NOOP("ClientLabels", "1 visit"));
    // The number is put in front, so a translation has to keep the leading space: 5 gives "5
    // visits".
    return QString::number(visits) + t(QT_TRANSLATE_NOOP("ClientLabels", " visits"));
}

QString clientsCountLabel(qsizetype count) { return QString::number(count) + t(QT_TRANSLATE_NOOP("ClientLabels", " clients")); }

std::optional<QString> clientLastVisitLabel(const ClientItem &client, const QDate &today, const QString &localeName)
{
    if (!client.lastVisit)
        return std::nullopt;
    const QDateTime &at = *client.lastVisit;
    // The visit's own calendar date: a UTC time counts by its UTC date.
    const QDate day = at.date();
    // Positive for a visit in the past: one on the 9th, seen on the 10th, gives 1. Zero and
    // negative values share the first branch.
    const qint64 d = day.daysTo(today);
    if (d < 1)
        return t(QT_TRANSLATE_NOOP("ClientLabels", "Today"));
    if (d == 1)
        return t(QT_TRANSLATE_NOOP("ClientLabels", "Yesterday"));
    const QLocale locale(localeName);
    // The calendar year decides, not the distance: on 3 January a visit of 30 December, four days
    // earlier, is shown with its year.
    return locale.toString(day, day.year() == today.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy"));
}

std::optional<QString> clientLastVisitLabel(const ClientItem &client)
{
    return clientLastVisitLabel(client, QDate::currentDate(), AppDateFormat::localeName());
}

} // namespace qv
