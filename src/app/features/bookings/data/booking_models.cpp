/*
 * Turns statuses into labels and pill colours, days into text keys, and a flat list of bookings
 * into groups by date label. The functions keep no state: labels and colours are looked up on each
 * call, so a change of language or theme shows at the next call. Grouping makes a single pass over
 * the input and copies each booking into its group.
 */
#include "features/bookings/data/booking_models.h"

#include "core/theme/app_colors.h"

#include <QCoreApplication>

namespace qv {

using theme::AppColors;
namespace palette = theme::palette;

bool isOpenStatus(BookingStatus status)
{
    return status == BookingStatus::inProgress || status == BookingStatus::upcoming || status == BookingStatus::confirmed;
}

QString bookingStatusLabel(BookingStatus status)
{
    switch (status) {
    case BookingStatus::inProgress:
        return QCoreApplication::translate("BookingStatus", "In progress");
    case BookingStatus::upcoming:
        return QCoreApplication::translate("BookingStatus", "Upcoming");
    case BookingStatus::confirmed:
        return QCoreApplication::translate("BookingStatus", "Confirmed");
    case BookingStatus::completed:
        return QCoreApplication::translate("BookingStatus", "Completed");
    case BookingStatus::cancelled:
        return QCoreApplication::translate("BookingStatus", "Cancelled");
    case BookingStatus::noShow:
        return QCoreApplication::translate("BookingStatus", "No-show");
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can point out a status added later without a label.
    return {};
}

QPair<QColor, QColor> bookingStatusColors(BookingStatus status)
{
    switch (status) {
    case BookingStatus::inProgress:
        return {AppColors::greenSoft(), AppColors::green()};
    case BookingStatus::upcoming:
        return {AppColors::blueSoft(), AppColors::blue()};
    case BookingStatus::confirmed:
        return {AppColors::tealSoft(), AppColors::tealDark()};
    case BookingStatus::completed:
        return {AppColors::muted(), AppColors::textMuted()};
    case BookingStatus::cancelled:
        return {AppColors::redSoft(), AppColors::red()};
    case BookingStatus::noShow:
        return {AppColors::orangeSoft(), AppColors::orange()};
    }
    return {};
}

QString firstLetter(const QString &text)
{
    if (text.isEmpty())
        return {};
    // QString::toUpper keeps Greek accents (QLocale's drops them).
    return text.left(1).toUpper();
}

QString dayKey(const QDate &date)
{
    // An invalid day gives an empty key, so callers that need a real day must check for it first.
    if (!date.isValid())
        return {};
    // Zero padding gives fixed widths, so for four-digit years the keys also sort as dates: 4
    // March 2025 becomes "2025-03-04".
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

BookingItem BookingItem::copyWithStatus(BookingStatus newStatus) const
{
    BookingItem copy = *this;
    copy.status = newStatus;
    return copy;
}

QList<BookingGroup> BookingsMock::grouped(const QList<BookingItem> &bookings)
{
    QList<BookingGroup> groups;
    // Few distinct labels: a linear search keeps the first-occurrence order simply.
    for (const BookingItem &b : bookings) {
        BookingGroup *group = nullptr;
        // Searched from the back, since neighbouring bookings often share a label and then match
        // at the first step. Labels Today, Tomorrow, Today give two groups: Today with two
        // bookings and Tomorrow with one.
        for (qsizetype i = groups.size() - 1; i >= 0; --i) {
            if (groups[i].label == b.dateLabel) {
                group = &groups[i];
                break;
            }
        }
        if (!group) {
            groups.append(BookingGroup{b.dateLabel, {}});
            // Taken after the append, which may move the list's storage. The pointer is used only
            // within this pass of the loop, before another append can make it stale.
            group = &groups.last();
        }
        group->bookings.append(b);
    }
    return groups;
}

} // namespace qv
