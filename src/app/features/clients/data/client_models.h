#pragma once
// One client of the business, and the letter sections of a client list.

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace qv {

// In this order. The visit count gives only the first three; inactive exists
// for the clients list's filter.
enum class ClientTag { newClient, regular, vip, inactive };

// 12 or more visits: vip; 3 or more: regular; else newClient.
ClientTag clientTagFor(int visits);

struct ClientItem {
    QString id = QStringLiteral("null");
    QString name;
    QString phone = QStringLiteral("—");
    QString email = QStringLiteral("—");
    int visits = 0;
    // The standard ISO-8601 reading: a zone designator is honoured (a UTC time).
    std::optional<QDateTime> lastVisit;
    QString spentFormatted = QStringLiteral("€0");
    ClientTag tag = ClientTag::newClient;
    QRgb color = 0;
    std::optional<QString> notes;

    QString initials() const;
    bool operator==(const ClientItem &) const = default;
};

struct ClientSection {
    QString heading;
    QList<ClientItem> clients;
    bool operator==(const ClientSection &) const = default;
};

struct ClientsMock {
    // Sections by the name's first code unit, upper-cased, in the order the
    // headings first occur; clients keep the input order. An empty name goes
    // under the heading "#".
    static QList<ClientSection> grouped(const QList<ClientItem> &clients);
};

// A date, or a date and time, by the standard ISO-8601 reader: a trailing "Z"
// or numeric offset gives a UTC time, none gives local time; none for an
// empty or unreadable text.
std::optional<QDateTime> parseIsoDateTime(const QString &text);

} // namespace qv
