// What a client shows in the list and the detail: the last-visit label by
// calendar days (a UTC time by its UTC date) in three languages, the visit
// count's plural, the chips' labels, and the visible rows (tag chip, local
// text test, letter sections in the reply's order).

#include "test_main.h"

#include "core/l10n/app_date_format.h"
#include "features/clients/presentation/client_labels.h"
#include "features/clients/presentation/clients_controller.h"

#include <QLocale>

#include <ctime>

using namespace qv;

namespace {
// Checks the functions that turn client items into labels and list rows, with no application or
// service running. Each slot ending in _data fills a table, and the slot of the same name runs
// once per row of it. The row tests build a reply with client(), pass it through clientListRows()
// and flatten the result with describe(), so one text comparison covers headings, order and
// membership together. The time zone is set once before the tests, because the last-visit labels
// depend on the difference between local and UTC dates.
ClientItem client(const QString &id, const QString &name, int visits = 0, const QString &phone = QStringLiteral("—"),
                  const QString &email = QStringLiteral("—"))
{
    ClientItem c;
    c.id = id;
    c.name = name;
    c.visits = visits;
    // Derived from the count, so a test picks a tag by picking visits: in the rows below 0 and 1
    // give new, 3 and 5 regular, 14 VIP.
    c.tag = clientTagFor(visits);
    c.phone = phone;
    c.email = email;
    return c;
}

// Headings and card ids: "A: 1 3 | B: 2".
QString describe(const QList<ClientListRow> &rows)
{
    QString out;
    for (const ClientListRow &r : rows) {
        // The separator goes only between sections. A card placed before the first heading would
        // leave a leading space, so a missing heading fails the comparison.
        if (r.isHeader)
            out += (out.isEmpty() ? QString() : QStringLiteral(" | ")) + r.heading + QLatin1Char(':');
        else
            out += QLatin1Char(' ') + r.clientId;
    }
    return out;
}
} // namespace

class ClientLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // East of UTC, so a UTC time late in the evening falls on the next local day.
        qputenv("TZ", "Europe/Athens");
        // Makes the C library read TZ again; without it, conversions could go on using the zone
        // the process started with.
        tzset();
    }

    void lastVisit_data()
    {
        QTest::addColumn<QString>("lastVisit"); // "" for none
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected"); // "" for no label
        // Today is 17 Dec 2026. The texts are written out: computing them
        // with a date pattern would agree with a wrong pattern.
        QTest::newRow("none") << ""
                              << "en"
                              << "";
        // Together with the next row this shows that calendar days count, not hours: 23:59 and
        // 00:01 are two minutes apart but get different labels.
        QTest::newRow("today 00:01") << "2026-12-17T00:01:00"
                                     << "en"
                                     << "Today";
        QTest::newRow("yesterday 23:59") << "2026-12-16T23:59:00"
                                         << "en"
                                         << "Yesterday";
        // A visit dated after today is -1 days ago and still reads as today, not as a date.
        QTest::newRow("tomorrow is today") << "2026-12-18T10:00:00"
                                           << "en"
                                           << "Today";
        QTest::newRow("two days ago, no year") << "2026-12-15T10:00:00"
                                               << "en"
                                               << "15 Dec";
        // The year appears when it differs from today's, not after twelve months: this visit is
        // only 352 days old.
        QTest::newRow("last year, with the year") << "2025-12-30"
                                                  << "en"
                                                  << "30 Dec 2025";
        // In Athens, two hours ahead in winter, this is 01:30 on 17 December. Converting to local
        // time first would give "Today".
        QTest::newRow("UTC counts by its UTC date") << "2026-12-16T23:30:00Z"
                                                    << "en"
                                                    << "Yesterday";
        // Subtracting days of the month would give 17 - 30 = -13 and look like a future visit; the
        // true distance is 17 days.
        QTest::newRow("across a month end") << "2026-11-30"
                                            << "en"
                                            << "30 Nov";
        QTest::newRow("Greek date") << "2026-03-05"
                                    << "el"
                                    << "5 Μαρ";
        QTest::newRow("Greek, last year") << "2025-12-30"
                                          << "el"
                                          << "30 Δεκ 2025";
        QTest::newRow("Albanian date") << "2024-03-05"
                                       << "sq"
                                       << "5 mar 2024";
        QTest::newRow("Albanian, last year") << "2025-12-30"
                                             << "sq"
                                             << "30 dhj 2025";
    }
    void lastVisit()
    {
        QFETCH(QString, lastVisit);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        ClientItem c = client(QStringLiteral("1"), QStringLiteral("Anna"));
        c.lastVisit = parseIsoDateTime(lastVisit);
        // Checks the reading first, so a table text that fails to parse is reported here and not
        // as a wrong label.
        QCOMPARE(c.lastVisit.has_value(), !lastVisit.isEmpty());
        const std::optional<QString> label = clientLastVisitLabel(c, QDate(2026, 12, 17), locale);
        QCOMPARE(label.value_or(QString()), expected);
        // The line above treats no label and an empty label alike; this one tells them apart.
        QCOMPARE(label.has_value(), !expected.isEmpty());
    }

    void countsAndChips()
    {
        QCOMPARE(clientVisitsLabel(1), QStringLiteral("1 visit"));
        QCOMPARE(clientVisitsLabel(0), QStringLiteral("0 visits"));
        // 21 ends in 1 but takes the plural, so a rule based on the last digit would fail here.
        QCOMPARE(clientVisitsLabel(21), QStringLiteral("21 visits"));
        QCOMPARE(clientsCountLabel(1), QStringLiteral("1 clients")); // one text after every count
        const QStringList labels = {clientsFilterLabel(ClientsFilter::all), clientsFilterLabel(ClientsFilter::newClient),
                                    clientsFilterLabel(ClientsFilter::regular), clientsFilterLabel(ClientsFilter::vip),
                                    clientsFilterLabel(ClientsFilter::inactive)};
        QCOMPARE(labels, QStringList({"All", "New", "Regular", "VIP", "Inactive"}));
    }

    void visibleRows_data()
    {
        // The filter travels as an int and is cast back in visibleRows(), so the enum needs no
        // metatype of its own.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        // Sections stand in the order their letter first appears. Client 3 joins the A section
        // although Basil comes between, upper and lower case share a letter, and the empty name
        // goes under "#".
        QTest::newRow("all, reply order") << int(ClientsFilter::all) << ""
                                          << "A: 1 3 | B: 2 | Ζ: 4 5 | #: 6";
        // A section whose clients are all filtered out loses its heading too, here A and "#".
        QTest::newRow("regular") << int(ClientsFilter::regular) << ""
                                 << "B: 2 | Ζ: 5";
        QTest::newRow("vip") << int(ClientsFilter::vip) << ""
                             << "A: 3";
        QTest::newRow("inactive never matches") << int(ClientsFilter::inactive) << ""
                                                << "";
        QTest::newRow("text: trimmed, any case") << int(ClientsFilter::all) << "  ANNA "
                                                 << "A: 1";
        QTest::newRow("text: phone") << int(ClientsFilter::all) << "6944"
                                     << "B: 2";
        QTest::newRow("text: e-mail") << int(ClientsFilter::all) << "@SALON"
                                      << "A: 3";
        // Case is ignored beyond ASCII as well: the small zeta of the query finds the capital one
        // in the name.
        QTest::newRow("text: Greek, any case") << int(ClientsFilter::all) << "ζωή"
                                               << "Ζ: 4";
        // Both conditions must hold. The chip keeps 1, 4 and 6; of these, 1 has an "a" in its name
        // and 6 in its e-mail, while 4 has none.
        QTest::newRow("text and chip") << int(ClientsFilter::newClient) << "a"
                                       << "A: 1 | #: 6";
    }
    void visibleRows()
    {
        QFETCH(int, filter);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        const QList<ClientItem> reply = {
            client("1", "anna", 0, "2310 000", "anna@mail.gr"),
            client("2", "Basil", 5, "6944 123"),
            client("3", "Alex", 14, "—", "alex@salon.gr"),
            client("4", "Ζωή", 1),
            client("5", "ζήνων", 3),
            client("6", "", 0, "—", "walk-in@a.gr"),
        };
        QCOMPARE(describe(clientListRows(reply, ClientsFilter(filter), query)), expected);
    }

    // A reply that repeats an id still gives every row its own key.
    void repeatedIdsKeepUniqueKeys()
    {
        // The result is one heading and two cards, so the cards are rows 1 and 2. The index in the
        // section counts cards from 0 and leaves out the heading, which makes the second card 1.
        const QList<ClientListRow> rows = clientListRows({client("7", "Anna"), client("7", "Anna")}, ClientsFilter::all, {});
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(1).key != rows.at(2).key);
        QCOMPARE(rows.at(2).indexInSection, 1);
    }

    // Notes: present and empty gives an empty line on the card.
    void notesLine()
    {
        ClientItem c = client("1", "Anna");
        QVERIFY(!ClientListRow::card(c, 0).hasNotes);
        // Assigning even a null string gives the optional a value. The card's flag follows that
        // presence, not the length of the text.
        c.notes = QString();
        QVERIFY(ClientListRow::card(c, 0).hasNotes);
    }
};

// The include after this line supplies the meta-object code that Q_OBJECT needs for a class
// defined in a .cpp file.
QV_TEST_MAIN(ClientLabelsTest)
#include "tst_client_labels.moc"
