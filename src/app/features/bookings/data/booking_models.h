#pragma once
// The appointment record that the front desk shows everywhere, its six
// statuses with their labels and pill colours. The id hash and the initials
// rule that bookings, clients and staff share are in core/utils/avatar_rules.h.

#include "core/utils/avatar_rules.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>

#include <optional>

namespace qv {

// In this order; the first three are open (the detail offers actions on
// them), the last three final.
enum class BookingStatus { inProgress, upcoming, confirmed, completed, cancelled, noShow };

bool isOpenStatus(BookingStatus status);
// The label in the language in force ("In progress", "Σε εξέλιξη", ...).
QString bookingStatusLabel(BookingStatus status);
// The pill's (background, foreground) for the theme in force now.
QPair<QColor, QColor> bookingStatusColors(BookingStatus status);

// The first code unit of the text as stored, upper-cased ("" when empty).
QString firstLetter(const QString &text);

// A day as the service's queries and the providers' keys write it: yyyy-MM-dd.
QString dayKey(const QDate &date);

struct BookingItem {
    QString id = QStringLiteral("null");
    QString clientName = QStringLiteral("Client");
    QString serviceName = QStringLiteral("Service");
    QString staffName = QStringLiteral("Staff");
    QString dateLabel;
    QString time;
    QString durationLabel;
    QString priceFormatted = QStringLiteral("€0");
    BookingStatus status = BookingStatus::confirmed;
    QRgb accent = 0;
    QRgb staffColor = 0;
    std::optional<QString> notes;
    bool isToday = false;
    // The salon's wall-clock start; none when the service sent none or an unreadable one.
    std::optional<QDateTime> startsAt;
    int durationMinutes = 45;

    // Every field kept, only the status replaced.
    BookingItem copyWithStatus(BookingStatus newStatus) const;
    QPair<QColor, QColor> statusColors() const { return bookingStatusColors(status); }
    QString clientInitials() const { return nameInitials(clientName); }
    QString staffInitial() const { return firstLetter(staffName); }

    bool operator==(const BookingItem &) const = default;
};

// Bookings under their date labels: the groups in the order their label first
// occurs, each keeping the input order.
struct BookingGroup {
    QString label;
    QList<BookingItem> bookings;
    bool operator==(const BookingGroup &) const = default;
};

struct BookingsMock {
    static QList<BookingGroup> grouped(const QList<BookingItem> &bookings);
};

// Bookings per day key, in the order the days first occur.
using DayCounts = QList<QPair<QString, int>>;

} // namespace qv
