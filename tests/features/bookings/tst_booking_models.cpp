// The booking reader's rules (defaults, the status rule, strict kinds, safe
// numbers), the shared id hash and initials, grouping, day counts and the
// body of a new booking.

#include "test_main.h"

#include <ctime>

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "core/l10n/app_date_format.h"
#include "core/theme/app_colors.h"
#include "features/bookings/data/booking_models.h"
#include "features/bookings/data/bookings_api.h"

using namespace qv;
using theme::AppColors;

// Test columns store their values by metatype, and QFETCH checks that type when reading them back.
// The macro specialises a Qt template, so it stands outside any namespace and before the first
// column that uses the type.
Q_DECLARE_METATYPE(qv::BookingStatus)
Q_DECLARE_METATYPE(qv::NewBookingRequest)

namespace {
// Runs the given JSON text through the real parser and reader. Exceptions from either pass through
// to the test.
BookingItem bookingOf(const char *text) { return BookingsApi::bookingFromJson(json::parseObject(text)); }

// Flattens groups into one line, so that a single comparison checks the labels, the order of
// groups and the order inside each. Group A with ids 1 and 3, then B with 2, becomes "A:1,3 B:2".
QString groupsText(const QList<BookingGroup> &groups)
{
    QStringList parts;
    for (const BookingGroup &g : groups) {
        QStringList ids;
        for (const BookingItem &b : g.bookings)
            ids << b.id;
        // A group without a label still leaves its colon, so it stays visible: id 4 under an empty
        // label gives ":4".
        parts << g.label + QLatin1Char(':') + ids.join(QLatin1Char(','));
    }
    return parts.join(QLatin1Char(' '));
}

// Writes the counts as "day=n" in the order in which they are stored, without sorting, so the
// expected texts also fix the order of days.
QString countsText(const DayCounts &counts)
{
    QStringList parts;
    for (const auto &[day, n] : counts)
        parts << day + QLatin1Char('=') + QString::number(n);
    return parts.join(QLatin1Char(' '));
}
} // namespace

// The tests feed small JSON texts to the static readers of BookingsApi and compare the resulting
// values; no app or service is started. Expected results stand in the data rows, so a new rule
// usually needs only a new row.
class BookingModelsTest : public QObject {
    Q_OBJECT
private slots:
    // The palette is shared static state and several rows read colours from it while they are
    // built. Qt Test runs this before any data slot, so rows and readers see the same light
    // colours.
    void initTestCase() { AppColors::setDark(false); }

    // The rows pin an order of precedence: a label containing "in progress" in any case comes
    // first, then the status word in any case, and is_today matters only when the status is
    // missing or confirmed.
    void statusRule_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<BookingStatus>("status");
        QTest::newRow("label in progress wins over cancelled")
            << R"({"status": "cancelled", "status_label": "Now IN PROGRESS"})" << BookingStatus::inProgress;
        QTest::newRow("no status, today") << R"({"is_today": true})" << BookingStatus::upcoming;
        QTest::newRow("no status, not today") << R"({"is_today": false})" << BookingStatus::confirmed;
        QTest::newRow("no status, no flag") << R"({})" << BookingStatus::confirmed;
        QTest::newRow("confirmed today") << R"({"status": "confirmed", "is_today": true})" << BookingStatus::upcoming;
        // Only the JSON boolean counts as today. The text "true" is taken as not today and raises
        // no error, unlike the wrong kinds in strictKinds.
        QTest::newRow("is_today not exactly true") << R"({"is_today": "true"})" << BookingStatus::confirmed;
        QTest::newRow("PENDING upper case") << R"({"status": "PENDING"})" << BookingStatus::upcoming;
        QTest::newRow("No_Show mixed case") << R"({"status": "No_Show"})" << BookingStatus::noShow;
        // A finished booking stays completed even when it is today; the flag doesn't reopen it.
        QTest::newRow("completed") << R"({"status": "completed", "is_today": true})" << BookingStatus::completed;
        QTest::newRow("cancelled") << R"({"status": "cancelled"})" << BookingStatus::cancelled;
        // A word the reader doesn't know falls back to confirmed, so a new status from the service
        // doesn't break the list.
        QTest::newRow("unknown word") << R"({"status": "rescheduled"})" << BookingStatus::confirmed;
        QTest::newRow("null status and label") << R"({"status": null, "status_label": null})" << BookingStatus::confirmed;
    }
    void statusRule()
    {
        QFETCH(QString, json);
        QFETCH(BookingStatus, status);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while bookingOf parses it.
        QCOMPARE(bookingOf(json.toUtf8().constData()).status, status);
    }

    void defaultsAndMembers()
    {
        const BookingItem empty = bookingOf("{}");
        QCOMPARE(empty.id, QStringLiteral("null"));
        QCOMPARE(empty.clientName, QStringLiteral("Client"));
        QCOMPARE(empty.serviceName, QStringLiteral("Service"));
        QCOMPARE(empty.staffName, QStringLiteral("Staff"));
        QCOMPARE(empty.dateLabel, QString());
        QCOMPARE(empty.time, QString());
        QCOMPARE(empty.priceFormatted, QStringLiteral("€0"));
        // Notes and start time are optionals, so "not given" stays distinct from an empty value.
        QVERIFY(!empty.notes);
        QVERIFY(!empty.startsAt);
        QCOMPARE(empty.durationMinutes, 45);

        // Mixes present, null and nested members. A null staff is treated like a missing one. The
        // 150 minutes come from the service's number; the text "2h 30m" is not parsed.
        const BookingItem full = bookingOf(R"({"id": 5001, "client": {"name": "Ελένη Οικονόμου"},
            "service": {"name": "Balayage", "duration_minutes": 150}, "staff": null,
            "date": "2025-03-14", "date_label": "Today", "time": "10:30", "duration_label": "2h 30m",
            "price_formatted": "€120", "notes": "", "starts_at": "2025-03-14T10:30:00.000000Z"})");
        QCOMPARE(full.id, QStringLiteral("5001"));
        QCOMPARE(full.clientName, QStringLiteral("Ελένη Οικονόμου"));
        QCOMPARE(full.staffName, QStringLiteral("Staff"));
        QCOMPARE(full.dateLabel, QStringLiteral("Today"));
        QCOMPARE(full.durationMinutes, 150);
        QCOMPARE(full.notes, std::optional<QString>(QString())); // an empty note stays a note
        QVERIFY(full.startsAt);
        // The zone designator is dropped: the salon's digits, local time.
        QCOMPARE(*full.startsAt, QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
        // 10:30Z must read as 10:30 on any machine. Had the time been converted, these checks
        // would depend on the zone the test runs in.
        QCOMPARE(full.startsAt->date(), QDate(2025, 3, 14));
        QCOMPARE(full.startsAt->time(), QTime(10, 30));
    }

    void textMembersWithFallbacks_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("dateLabel");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("hasStart");
        // Without a label, the raw date text is shown as it came, with no formatting.
        QTest::newRow("date when no label") << R"({"date": "2025-03-14"})"
                                            << "2025-03-14" << 45 << false;
        QTest::newRow("null label falls to date") << R"({"date_label": null, "date": "Mon 3 Mar"})"
                                                  << "Mon 3 Mar" << 45 << false;
        QTest::newRow("service duration") << R"({"service": {"duration_minutes": 30}})"
                                          << "" << 30 << false;
        // The booking's own duration beats that of its service: 20, not 30. Without either, 45
        // minutes are assumed, as in the rows that give none.
        QTest::newRow("top duration wins") << R"({"duration_minutes": 20, "service": {"duration_minutes": 30}})"
                                           << "" << 20 << false;
        // Fractions are cut, not rounded: 47.9 gives 47.
        QTest::newRow("fraction truncated") << R"({"duration_minutes": 47.9})"
                                            << "" << 47 << false;
        // A null counts as missing and lets the service's 60.5 through, cut to 60.
        QTest::newRow("null duration falls to service")
            << R"({"duration_minutes": null, "service": {"duration_minutes": 60.5}})"
            << "" << 60 << false;
        // A start that can't be read leaves the booking without one and keeps the rest. A start
        // that isn't a text at all is an error; see strictKinds.
        QTest::newRow("unreadable start") << R"({"starts_at": "tomorrow-ish"})"
                                          << "" << 45 << false;
        QTest::newRow("empty start") << R"({"starts_at": ""})"
                                     << "" << 45 << false;
        QTest::newRow("offset start") << R"({"starts_at": "2025-03-01T10:00:00+02:00"})"
                                      << "" << 45 << true;
    }
    void textMembersWithFallbacks()
    {
        QFETCH(QString, json);
        QFETCH(QString, dateLabel);
        QFETCH(int, minutes);
        QFETCH(bool, hasStart);
        const BookingItem b = bookingOf(json.toUtf8().constData());
        QCOMPARE(b.dateLabel, dateLabel);
        QCOMPARE(b.durationMinutes, minutes);
        QCOMPARE(b.startsAt.has_value(), hasStart);
    }

    // A member of the wrong kind fails the reading; a number too large for its
    // field is a format error, never undefined behaviour.
    void strictKinds_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("typeError");
        // In these rows the JSON is well formed but a member has the wrong kind. Nothing is
        // converted, so even "45" is refused as a duration.
        QTest::newRow("name a number") << R"({"data": [{"client": {"name": 5}}]})" << true;
        QTest::newRow("client a text") << R"({"data": [{"client": "Eleni"}]})" << true;
        QTest::newRow("time a number") << R"({"data": [{"time": 1030}]})" << true;
        QTest::newRow("notes an array") << R"({"data": [{"notes": []}]})" << true;
        QTest::newRow("status a boolean") << R"({"data": [{"status": true}]})" << true;
        QTest::newRow("starts_at a number") << R"({"data": [{"starts_at": 1741948200}]})" << true;
        QTest::newRow("duration a text") << R"({"data": [{"duration_minutes": "45"}]})" << true;
        // The first element is fine and the second is not: one bad element fails the whole list,
        // and no partial list comes back.
        QTest::newRow("element a text") << R"({"data": [{}, "5002"]})" << true;
        QTest::newRow("data an object") << R"({"data": {"id": 1}})" << true;
        // 1e300 is a number, so the kind is right, but no int can hold it. The range has to be
        // checked before the conversion, as converting such a double to int is undefined in C++.
        QTest::newRow("duration beyond int") << R"({"data": [{"duration_minutes": 1e300}]})" << false;
        // The smallest 64-bit integer, reached through the service fallback: the range check must
        // cover whole numbers as well as doubles, and both places a duration can come from.
        QTest::newRow("service duration beyond int")
            << R"({"data": [{"service": {"duration_minutes": -9223372036854775808}}]})" << false;
    }
    void strictKinds()
    {
        QFETCH(QString, reply);
        QFETCH(bool, typeError);
        // Parsed outside the exception checks, so that an error in the parsing itself can't pass
        // for the one expected from the reader.
        const boost::json::object o = json::parseObject(reply.toUtf8());
        if (typeError)
            QVERIFY_THROWS_EXCEPTION(TypeError, BookingsApi::bookingsFromReply(o));
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, BookingsApi::bookingsFromReply(o));
    }

    void listKeepsServerOrderAndEmptyData_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("ids");
        // Missing and null data both mean an empty list, not an error, while an object in its
        // place is refused in strictKinds.
        QTest::newRow("no data") << R"({})" << QStringList();
        QTest::newRow("null data") << R"({"data": null})" << QStringList();
        // Ids may be whole numbers, texts, fractions or missing; all become text, and the list is
        // not sorted.
        QTest::newRow("server order") << R"({"data": [{"id": 3}, {"id": "b-1"}, {"id": 1.5}, {}]})"
                                      << QStringList{"3", "b-1", "1.5", "null"};
    }
    void listKeepsServerOrderAndEmptyData()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, ids);
        QStringList got;
        for (const BookingItem &b : BookingsApi::bookingsFromReply(json::parseObject(reply.toUtf8())))
            got << b.id;
        QCOMPARE(got, ids);
    }

    void coloursFollowTheId()
    {
        // "abc" hashes to 3 mod 6: orange, and the staff colour two places on (sky, fixed).
        const BookingItem b = bookingOf(R"({"id": "abc"})");
        // Both colours come from one hash. The accent takes the place hash mod 6 and the staff
        // colour the one two further on: 3 leads to 5, which paletteColor(5) below confirms as the
        // same sky colour, and 1 leads to 3, which is orange.
        QCOMPARE(b.accent, AppColors::orange().rgba());
        QCOMPARE(b.staffColor, 0xFF0EA5E9u);
        // "null" hashes to 1 mod 6: blue, and orange two places on.
        const BookingItem n = bookingOf("{}");
        QCOMPARE(n.accent, AppColors::blue().rgba());
        QCOMPARE(n.staffColor, AppColors::orange().rgba());
        QCOMPARE(BookingsApi::paletteColor(5), 0xFF0EA5E9u);
        QCOMPARE(BookingsApi::paletteColor(6), BookingsApi::paletteColor(0)); // wraps

        const BookingItem copy = b.copyWithStatus(BookingStatus::cancelled);
        QCOMPARE(copy.status, BookingStatus::cancelled);
        // With the old status put back, the copy must equal the original as a whole. One
        // comparison thus covers the fields that == looks at, without naming them here.
        BookingItem back = copy;
        back.status = b.status;
        QCOMPARE(back, b); // everything else kept
    }

    void statusColoursAndLabels_data()
    {
        QTest::addColumn<BookingStatus>("status");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("open");
        // The last column splits the statuses in two: in progress, upcoming and confirmed are
        // open; completed, cancelled and no-show are closed. A new status needs a row with its
        // colours, label and side.
        QTest::newRow("in progress") << BookingStatus::inProgress << AppColors::greenSoft() << AppColors::green()
                                     << "In progress" << true;
        QTest::newRow("upcoming") << BookingStatus::upcoming << AppColors::blueSoft() << AppColors::blue() << "Upcoming" << true;
        QTest::newRow("confirmed") << BookingStatus::confirmed << AppColors::tealSoft() << AppColors::tealDark() << "Confirmed"
                                   << true;
        QTest::newRow("completed") << BookingStatus::completed << AppColors::muted() << AppColors::textMuted() << "Completed"
                                   << false;
        QTest::newRow("cancelled") << BookingStatus::cancelled << AppColors::redSoft() << AppColors::red() << "Cancelled"
                                   << false;
        QTest::newRow("no-show") << BookingStatus::noShow << AppColors::orangeSoft() << AppColors::orange() << "No-show"
                                 << false;
    }
    void statusColoursAndLabels()
    {
        QFETCH(BookingStatus, status);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QString, label);
        QFETCH(bool, open);
        // The pair holds the background first and the foreground second; swapped colours would
        // fail.
        QCOMPARE(bookingStatusColors(status), qMakePair(background, foreground));
        QCOMPARE(bookingStatusLabel(status), label);
        QCOMPARE(isOpenStatus(status), open);
    }

    // The shared initials rule (core/utils) on the client's name.
    void clientInitials()
    {
        BookingItem b;
        // Leading blanks, a tab and double spaces must not yield empty words. The first letters of
        // the first two words are taken and put in upper case with their accents, and the third
        // word is ignored.
        b.clientName = QStringLiteral("  έλενα \t ήλιου  παππά");
        QCOMPARE(b.clientInitials(), QStringLiteral("ΈΉ"));
    }

    void staffInitial()
    {
        BookingItem b;
        b.staffName = QStringLiteral("σοφία");
        QCOMPARE(b.staffInitial(), QStringLiteral("Σ"));
        // An empty name gives an empty initial, so taking the first letter has to be guarded.
        b.staffName.clear();
        QCOMPARE(b.staffInitial(), QString());
    }

    void groupedByFirstOccurrence()
    {
        QList<BookingItem> list;
        // The first pair spells out its type so that the plain braces after it can be read as
        // pairs too. Booking 3 returns to label A after B has come between.
        for (const auto &[id, label] : {std::pair{"1", "A"}, {"2", "B"}, {"3", "A"}, {"4", ""}}) {
            BookingItem b;
            b.id = QString::fromLatin1(id);
            b.dateLabel = QString::fromLatin1(label);
            list << b;
        }
        // Booking 3 joins the existing A group instead of opening a second one, and groups stand
        // in the order in which their labels first appear. An empty label is a group of its own.
        QCOMPARE(groupsText(BookingsMock::grouped(list)), QStringLiteral("A:1,3 B:2 :4"));
        QVERIFY(BookingsMock::grouped({}).isEmpty());
    }

    void dayCounts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("counts");
        // Three bookings, one counted: the second is cancelled and the third has no start, so no
        // day to count under.
        QTest::newRow("cancelled and startless left out")
            << R"({"data": [{"starts_at": "2025-03-14T09:00:00"}, {"status": "cancelled", "starts_at": "2025-03-14T10:00:00"},
                            {"status": "completed"}]})"
            << "2025-03-14=1";
        // Half past eleven at night in UTC is already the next day in zones further east. The
        // count must stay on the 14th, the day written in the text.
        QTest::newRow("zone dropped, not converted") << R"({"data": [{"starts_at": "2025-03-14T23:30:00Z"}]})"
                                                     << "2025-03-14=1";
        // The 15th is met first and so leads, although the 14th is earlier. Three of the starts
        // fall on the 15th but only two are counted, so a booking can be left out for its status
        // here too.
        QTest::newRow("first-occurrence order")
            << R"({"data": [{"starts_at": "2025-03-15T09:00:00"}, {"starts_at": "2025-03-14T09:00:00", "status": "PENDING"},
                            {"starts_at": "2025-03-15T11:00:00+0200", "status": "Completed"}, {"status": "No_Show", "starts_at": "2025-03-15T12:00:00"}]})"
            << "2025-03-15=2 2025-03-14=1";
        // Counting is more lenient than reading the list: elements that aren't objects are
        // skipped, where bookingsFromReply throws. A bare date is enough of a start, so the last
        // element counts.
        QTest::newRow("non-objects and bad starts skipped")
            << R"({"data": [5, null, "x", {"starts_at": ""}, {"starts_at": "soon"}, {"starts_at": "2025-03-16"}]})"
            << "2025-03-16=1";
        QTest::newRow("no data") << R"({"data": null})"
                                 << "";
    }
    void dayCounts()
    {
        QFETCH(QString, reply);
        QFETCH(QString, counts);
        QCOMPARE(countsText(BookingsApi::countsFromReply(json::parseObject(reply.toUtf8()))), counts);
    }

    void createBodyOrder_data()
    {
        QTest::addColumn<NewBookingRequest>("request");
        QTest::addColumn<QString>("body");
        // A client chosen by id: only client_id goes into the body and no name, e-mail or phone.
        // The start is written in salon time with milliseconds and no zone.
        NewBookingRequest existing;
        existing.serviceId = 3;
        existing.staffId = 2;
        existing.day = QDate(2025, 3, 14);
        existing.time = QTime(10, 30);
        existing.clientId = 117;
        existing.notes = QStringLiteral("Αλλεργία");
        QTest::newRow("existing client")
            << existing
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T10:30:00.000","client_id":117,"notes":"Αλλεργία"})";
        // Copies the first request and changes only what differs, so service, staff and day stay
        // the same in all rows. Without an id, the client's details are sent instead.
        NewBookingRequest fresh = existing;
        fresh.clientId.reset();
        fresh.clientName = QStringLiteral("Era Shehu");
        // The e-mail is given but empty, and it is left out of the body; so is the empty note.
        fresh.clientEmail = QString();
        fresh.clientPhone = QStringLiteral("+355 69 111 2222");
        fresh.notes.clear();
        fresh.time = QTime(9, 0);
        QTest::newRow("new client, no e-mail, no note")
            << fresh
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T09:00:00.000","client_name":"Era Shehu","client_phone":"+355 69 111 2222"})";
        NewBookingRequest named = fresh;
        // The name follows another rule than the e-mail: given but empty, it is still sent as "".
        // The phone, reset to no value, disappears.
        named.clientName = QString();
        named.clientEmail = QStringLiteral("era@mail.example");
        named.clientPhone.reset();
        QTest::newRow("a given empty name is still sent")
            << named
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T09:00:00.000","client_name":"","client_email":"era@mail.example"})";
    }
    void createBodyOrder()
    {
        QFETCH(NewBookingRequest, request);
        QFETCH(QString, body);
        // The body is compared as text, so the order of members is checked along with their
        // values. A reordering in createBody fails here even if the JSON means the same.
        QCOMPARE(QString::fromUtf8(json::serialize(BookingsApi::createBody(request))), body);
    }

    void idsInPaths_data()
    {
        // An empty path column marks an id for which bookingPath must throw instead of returning a
        // path.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("digits") << "5001"
                                << "/appointments/5001";
        // Encoding the slash and the question mark keeps the id inside one path segment; left as
        // they are, they would start a new segment or a query.
        QTest::newRow("slash and query encoded") << "a/b?c"
                                                 << "/appointments/a%2Fb%3Fc";
        // Non-ASCII letters are encoded byte by byte from UTF-8: α is the two bytes CE B1, and the
        // space becomes %20.
        QTest::newRow("space and non-ASCII") << "α 1"
                                             << "/appointments/%CE%B1%201";
        // Dots need no encoding, so ".." would pass through and point to the parent path. Only an
        // id that is a dot segment is refused; "1.5" is fine.
        QTest::newRow("dot segment never sent") << ".."
                                                << "";
        QTest::newRow("dots inside are fine") << "1.5"
                                              << "/appointments/1.5";
        // This is the text the reader gives a booking without an id, so such a booking can be
        // shown but never addressed.
        QTest::newRow("null never sent") << "null"
                                         << "";
        QTest::newRow("empty never sent") << ""
                                          << "";
    }
    void idsInPaths()
    {
        QFETCH(QString, id);
        QFETCH(QString, path);
        if (path.isEmpty())
            QVERIFY_THROWS_EXCEPTION(StateError, BookingsApi::bookingPath(id));
        else
            QCOMPARE(BookingsApi::bookingPath(id), path);
    }

    // The list's quick reading of start times gives what parseSalonTime gives:
    // the same digits and the same instant, also on the days the clocks change
    // (where midnight itself may not exist) and for every form it leaves to
    // parseSalonTime.
    void salonTimesReadLikeParseSalonTime_data()
    {
        // UTC has no clock changes. Athens changes in the small hours, and Santiago at midnight,
        // so there a day can begin at 01:00.
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : {"UTC", "Europe/Athens", "America/Santiago"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void salonTimesReadLikeParseSalonTime()
    {
        QFETCH(QByteArray, zone);
        // The zone belongs to the whole process, so the old value is kept to be put back at the
        // end.
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", zone);
        // The C library may keep using the zone it has already loaded; tzset makes it read the
        // changed variable.
        tzset();
        // Ordinary forms come first, then times around clock changes, then odd or broken forms. In
        // Athens 03:30 doesn't exist on 30 March and comes twice on 26 October; in Santiago 23:30
        // comes twice on 5 April and 00:30 doesn't exist on 7 September.
        const QStringList texts = {"2025-03-14T10:30:00.000000Z",
                                   "2025-03-14T10:30:00Z",
                                   "2025-03-14T10:30",
                                   "2025-03-14T10:30:05.5",
                                   "2025-03-14T10:30:00+02:00",
                                   "2025-03-14T10:30:00-0530",
                                   "2025-03-30T03:30:00Z",
                                   "2025-03-30T02:30:00Z",
                                   "2025-10-26T03:30:00.000000Z",
                                   "2025-04-05T23:30:00Z",
                                   "2025-04-06T00:30:00Z",
                                   "2025-09-07T00:30:00Z",
                                   "2025-09-06T12:00:00Z",
                                   "2025-03-14",
                                   "2025-03-14 10:30",
                                   "2025-03-14T24:00:00",
                                   "2025-02-30T10:00:00Z",
                                   "2025-03-14T25:00:00",
                                   "2025-03-14T10:30:00z",
                                   "2025-03-14T10:30:00+02",
                                   "2025-03-14T10:30:00.Z",
                                   "2025-03-14T10:30:00ZZ",
                                   "+2025-03-14T10:30",
                                   "tomorrow",
                                   "",
                                   "2025-03-14T10:30:00.123456789+0200"};
        // One reader takes all the texts in turn, so anything it keeps from one day must not spoil
        // the next. It is made after the zone is set, and anew for each row.
        SalonTimeReader reader;
        for (const QString &text : texts) {
            const std::optional<QDateTime> quick = reader.read(std::optional<QString>(text));
            const std::optional<QDateTime> exact = parseSalonTime(text);
            // Both must accept or both refuse, and this is settled before either value is used. If
            // both refused, there is nothing to dereference and the loop moves on.
            QVERIFY2(quick.has_value() == exact.has_value(), qPrintable(text));
            if (!exact)
                continue;
            QVERIFY2(quick->date() == exact->date() && quick->time() == exact->time(), qPrintable(text));
            // Equal digits are not enough: an hour that comes twice has two instants, an hour
            // apart, and the quick way must choose the same one.
            QVERIFY2(quick->toMSecsSinceEpoch() == exact->toMSecsSinceEpoch(), qPrintable(text));
        }
        qputenv("TZ", old);
        // qgetenv gives an empty array for an unset variable too. An empty TZ would mean UTC
        // instead of the system's zone, so the variable is removed.
        if (old.isEmpty())
            qunsetenv("TZ");
        tzset();
    }

    void dayKeys()
    {
        QCOMPARE(dayKey(QDate(2025, 3, 4)), QStringLiteral("2025-03-04"));
        // The year is padded to four digits and month and day to two, so keys have a fixed width
        // and sort by date as text. An invalid date gives an empty key.
        QCOMPARE(dayKey(QDate(987, 12, 31)), QStringLiteral("0987-12-31"));
        QCOMPARE(dayKey(QDate()), QString());
    }
};

QV_TEST_MAIN(BookingModelsTest)
#include "tst_booking_models.moc"
