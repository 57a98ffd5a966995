/*
 * Derives what the client screens show from raw client values: the tag, the initials, the letter
 * sections and the time of the last visit. The functions keep no data between calls, and an
 * unreadable date gives an empty optional, not an exception.
 */
#include "features/clients/data/client_models.h"

#include "features/bookings/data/booking_models.h"

#include <QRegularExpression>

namespace qv {

ClientTag clientTagFor(int visits)
{
    // The higher limit is tested first; in the other order 12 visits would already count as
    // regular.
    if (visits >= 12)
        return ClientTag::vip;
    if (visits >= 3)
        return ClientTag::regular;
    return ClientTag::newClient;
}

QString ClientItem::initials() const { return nameInitials(name); }

QList<ClientSection> ClientsMock::grouped(const QList<ClientItem> &clients)
{
    QList<ClientSection> sections;
    for (const ClientItem &c : clients) {
        const QString heading = c.name.isEmpty() ? QStringLiteral("#") : c.name.left(1).toUpper();
        // All sections so far are searched, not just the last, so unsorted input gives one section
        // per heading: Ann, Bob, Amy become A with Ann and Amy, then B with Bob.
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&heading](const ClientSection &s) { return s.heading == heading; });
        if (it == sections.end())
            sections.append(ClientSection{heading, {c}});
        else
            it->clients.append(c);
    }
    return sections;
}

std::optional<QDateTime> parseIsoDateTime(const QString &text)
{
    // Groups 1 to 3 are the date, 4 to 7 the time and its fraction, 8 the whole zone designator, 9
    // to 11 the sign, hours and minutes of an offset.
    static const QRegularExpression iso(QStringLiteral("^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"
                                                       "(?:[ T](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
                                                       "( ?[zZ]| ?([-+])(\\d\\d)(?::?(\\d\\d))?)?)?\\z"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto number = [&m](int group) { return m.captured(group).isEmpty() ? 0 : m.captured(group).toInt(); };
    const QDate date(m.captured(1).toInt(), number(2), number(3));
    const int hour = number(4), minute = number(5), second = number(6);
    // The fraction is cut or padded to three digits, not rounded: "5" gives 500 and "1239" gives
    // 123.
    const int ms = m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // The pattern checks digits alone, so 30 February and hour 24 are refused here.
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QTime time(hour, minute, second, ms);
    if (m.captured(8).isEmpty()) {
        const QDateTime local(date, time);
        return local.isValid() ? std::optional<QDateTime>(local) : std::nullopt;
    }
    int offset = 0;
    if (!m.captured(9).isEmpty()) {
        if (number(10) > 23 || number(11) > 59)
            return std::nullopt;
        offset = (number(10) * 3600 + number(11) * 60) * (m.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    // Subtracting the offset leads to UTC: 10:00+02:00 has the offset 7200 and becomes 08:00. A
    // "Z" leaves the offset at 0.
    return QDateTime(date, time, Qt::UTC).addSecs(-offset);
}

} // namespace qv
