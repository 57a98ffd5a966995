// The new-booking form's own rules: when it may be saved, what switching the
// client mode forgets, the request it sends, and the idempotency key that
// follows the request.

#include "test_main.h"

#include <QUuid>

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "features/bookings/application/new_booking_draft.h"

using namespace qv;

namespace {
// A draft that can be saved as it stands, for an existing client. The slot is left at its default,
// which shows up as 10:00 in the expected bodies.
NewBookingDraft ready()
{
    NewBookingDraft d;
    d.clientId = QStringLiteral("117");
    d.serviceId = QStringLiteral("3");
    d.staffId = QStringLiteral("2");
    d.date = QDate(2025, 3, 14);
    return d;
}
// Takes the same steps as a real save, from draft to request to JSON. It throws if an id in the
// draft cannot be converted.
QString bodyOf(const NewBookingDraft &d) { return QString::fromUtf8(json::serialize(BookingsApi::createBody(d.request()))); }
} // namespace

class NewBookingDraftTest : public QObject {
    Q_OBJECT
private slots:
    void canSave_data()
    {
        // The text names one departure from a complete draft. For a new client the typed name
        // follows a colon, so "newClient: Era " types " Era ".
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("all chosen") << "" << true;
        QTest::newRow("in flight") << "saving" << false;
        QTest::newRow("no client") << "noClient" << false;
        QTest::newRow("no service") << "noService" << false;
        QTest::newRow("no staff") << "noStaff" << false;
        QTest::newRow("new client without name") << "newClient" << false;
        QTest::newRow("new client, blanks only") << "newClient:   \t" << false;
        QTest::newRow("new client named") << "newClient: Era " << true;
    }
    void canSave()
    {
        QFETCH(QString, change);
        QFETCH(bool, canSave);
        NewBookingDraft d = ready();
        // Whether a save is in flight is not kept in the draft; the caller passes it in, and it
        // blocks a second save even when all fields are chosen.
        bool saving = false;
        if (change == QLatin1String("saving"))
            saving = true;
        else if (change == QLatin1String("noClient"))
            d.clientId.reset();
        else if (change == QLatin1String("noService"))
            d.serviceId.reset();
        else if (change == QLatin1String("noStaff"))
            d.staffId.reset();
        else if (change.startsWith(QLatin1String("newClient"))) {
            d.setMode(ClientMode::newClient);
            // "newClient:" is ten characters long, so mid(10) returns what follows the colon. For
            // the bare "newClient" the position lies past the end and the name becomes empty,
            // which is the case without a name.
            d.name = change.mid(10);
        }
        QCOMPARE(d.canSave(saving), canSave);
    }

    // Each switch clears the fields of the mode being left, so a request cannot mix a chosen
    // client with typed details. Going there and back therefore loses both.
    void switchingModeForgets()
    {
        NewBookingDraft d = ready();
        d.setMode(ClientMode::newClient);
        QVERIFY(!d.clientId);
        d.name = QStringLiteral("Era");
        d.phone = QStringLiteral("+355");
        d.email = QStringLiteral("e@x.al");
        d.setMode(ClientMode::existing);
        QVERIFY(d.name.isEmpty() && d.phone.isEmpty() && d.email.isEmpty());
        QVERIFY(!d.clientId); // not brought back
        // Service, staff and date are still set, so the missing client alone blocks the save.
        QVERIFY(!d.canSave(false));
    }

    void requestBody_data()
    {
        QTest::addColumn<QString>("mode");
        // Bodies are compared as text, so the order of the keys and the form of the values count
        // too. Ids are held as text but sent as numbers: "117" becomes 117. The start carries no
        // zone offset.
        QTest::addColumn<QString>("body");
        QTest::newRow("existing: client id as a number, no name")
            << "existing"
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T10:00:00.000","client_id":117})";
        QTest::newRow("new client, name only")
            << "name"
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T10:00:00.000","client_name":"Era Shehu"})";
        QTest::newRow("new client, all trimmed, note")
            << "all"
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-16T14:30:00.000","client_name":"Era Shehu","client_email":"era@mail.example","client_phone":"+355 69 111","notes":"Allergic to ammonia"})";
        QTest::newRow("note of blanks sends none")
            << "blankNote"
            << R"({"service_id":3,"staff_id":2,"starts_at":"2025-03-14T10:00:00.000","client_id":117})";
    }
    void requestBody()
    {
        QFETCH(QString, mode);
        QFETCH(QString, body);
        NewBookingDraft d = ready();
        if (mode == QLatin1String("name") || mode == QLatin1String("all")) {
            d.setMode(ClientMode::newClient);
            d.name = QStringLiteral("  Era Shehu ");
            // Blanks in an optional field count as not given: the "name" body has no client_email
            // key at all, not an empty one. The "all" mode overwrites this value below.
            d.email = QStringLiteral("   ");
        }
        if (mode == QLatin1String("all")) {
            d.email = QStringLiteral(" era@mail.example ");
            d.phone = QStringLiteral(" +355 69 111 ");
            d.notes = QStringLiteral("  Allergic to ammonia\n");
            d.date = QDate(2025, 3, 16);
            // The slot is text and is joined with the date at request time: 16 March and "14:30"
            // give 2025-03-16T14:30:00.000.
            d.slot = QStringLiteral("14:30");
        }
        if (mode == QLatin1String("blankNote"))
            d.notes = QStringLiteral(" \n\t ");
        QCOMPARE(bodyOf(d), body);
    }

    // A chosen id that is not a decimal whole number ends the save before any request.
    void nonDecimalIdsFail_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("id");
        QTest::newRow("service uuid") << "service"
                                      << "svc-3";
        // A conversion that detects the number base would read this as 2 and send it, so the row
        // pins the ids to decimal digits.
        QTest::newRow("staff hex") << "staff"
                                   << "0x2";
        QTest::newRow("client fraction") << "client"
                                         << "1.5";
        // The largest signed 64-bit value is 9223372036854775807, 19 digits long. This id has 20
        // digits and must fail rather than wrap or be cut to some other client's number.
        QTest::newRow("client beyond 64 bits") << "client"
                                               << "99999999999999999999";
    }
    void nonDecimalIdsFail()
    {
        QFETCH(QString, field);
        QFETCH(QString, id);
        // The conditional below yields the chosen field itself, not a copy, so the assignment
        // spoils one id while the other two stay valid and the exception can only come from that
        // one.
        NewBookingDraft d = ready();
        (field == QLatin1String("service") ? d.serviceId : field == QLatin1String("staff") ? d.staffId : d.clientId) = id;
        QVERIFY_THROWS_EXCEPTION(FormatError, d.request());
    }

    void timeSlotsAndDays()
    {
        QCOMPARE(NewBookingDraft::timeSlots().size(), 12);
        QCOMPARE(NewBookingDraft::timeSlots().first(), QStringLiteral("09:00"));
        // The count of 12 would not notice a slot moved to another time, so the two gaps are
        // checked by name.
        QVERIFY(!NewBookingDraft::timeSlots().contains(QStringLiteral("12:30")));
        QVERIFY(!NewBookingDraft::timeSlots().contains(QStringLiteral("15:30")));
        // A fixed day keeps the limits independent of the clock. The last day is 180 days later,
        // 18 April; six calendar months would give 20 April. The range also crosses a year end.
        const QDate today(2025, 10, 20);
        QCOMPARE(NewBookingDraft::firstDay(today), QDate(2025, 10, 19)); // yesterday, not the day before
        QCOMPARE(NewBookingDraft::lastDay(today), QDate(2026, 4, 18));
    }

    // Retries of an unchanged request reuse the key; a changed request gets a new one.
    void keyFollowsTheRequest()
    {
        IdempotencyKeys<NewBookingRequest> keys;
        // The key exists before any request does. The first request takes it over instead of
        // causing a new one, so opened is still expected after the first keyFor.
        const QString opened = keys.current();
        QVERIFY(QUuid::fromString(opened).version() == QUuid::Random);
        NewBookingDraft d = ready();
        QCOMPARE(keys.keyFor(d.request()), opened);
        QCOMPARE(keys.keyFor(d.request()), opened); // retry after a failure
        d.notes = QStringLiteral("  ");
        QCOMPARE(keys.keyFor(d.request()), opened); // blanks send the same body
        // The slot changes starts_at from 10:00 to 14:00, so the request differs from the one
        // remembered and the key is renewed. Asking again with the same draft must then return the
        // renewed key, not a third one.
        d.slot = QStringLiteral("14:00");
        const QString renewed = keys.keyFor(d.request());
        QVERIFY(renewed != opened);
        QCOMPARE(keys.keyFor(d.request()), renewed);
        QVERIFY(IdempotencyKeys<NewBookingRequest>().current() != renewed); // a new form, a new key
    }
};

QV_TEST_MAIN(NewBookingDraftTest)
#include "tst_new_booking_draft.moc"
