// The client reader (defaults, strict kinds, the tag from visits, the last
// visit's own ISO reading), letter sections and the bodies the clients
// resource sends and reads.

#include "test_main.h"

#include "core/errors/errors.h"
#include "core/api/json_reader.h"
#include "core/theme/app_colors.h"
#include "features/bookings/data/bookings_api.h"
#include "features/clients/data/client_models.h"
#include "features/clients/data/clients_api.h"

using namespace qv;

// Feeds JSON texts to the static functions of ClientsApi and compares the items, bodies and paths
// they return, without sending a request. Two ways of reading are held apart: a list reply with a
// member of the wrong kind throws, while the reply to a creation falls back to defaults. An id
// that is missing reads as the text "null", and the path builder refuses that text, which links
// the reading tests to the last one. The metatype declared here lets a ClientTag be a column of a
// test table.
Q_DECLARE_METATYPE(qv::ClientTag)

namespace {
ClientItem clientOf(const QString &text) { return ClientsApi::clientFromJson(json::parseObject(text.toUtf8())); }
} // namespace

class ClientModelsTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the light scheme before the tests, so the colour check does not depend on the theme the
    // process starts with.
    void initTestCase() { theme::AppColors::setDark(false); }

    // The rows sit on both sides of each limit: up to 2 visits is new, 3 to 11 regular, 12 and
    // more VIP.
    void tagFromVisits_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("visits");
        QTest::addColumn<ClientTag>("tag");
        QTest::newRow("missing") << "{}" << 0 << ClientTag::newClient;
        QTest::newRow("2") << R"({"visits": 2})" << 2 << ClientTag::newClient;
        // Rounding would give 3 and move the client to regular; cutting the fraction keeps 2 and
        // new.
        QTest::newRow("2.9 truncates") << R"({"visits": 2.9})" << 2 << ClientTag::newClient;
        QTest::newRow("3") << R"({"visits": 3})" << 3 << ClientTag::regular;
        QTest::newRow("11") << R"({"visits": 11})" << 11 << ClientTag::regular;
        // A whole number written with a decimal point is accepted as a count.
        QTest::newRow("12") << R"({"visits": 12.0})" << 12 << ClientTag::vip;
        // The negative count is kept as it came, not raised to 0.
        QTest::newRow("negative") << R"({"visits": -4})" << -4 << ClientTag::newClient;
    }
    void tagFromVisits()
    {
        QFETCH(QString, json);
        QFETCH(int, visits);
        QFETCH(ClientTag, tag);
        const ClientItem c = clientOf(json);
        QCOMPARE(c.visits, visits);
        QCOMPARE(c.tag, tag);
    }

    void defaults()
    {
        const ClientItem c = clientOf("{}");
        // A missing id becomes this text and not an empty one; clientPath() throws on it.
        QCOMPARE(c.id, QStringLiteral("null"));
        QCOMPARE(c.name, QString());
        QCOMPARE(c.phone, QStringLiteral("—"));
        QCOMPARE(c.email, QStringLiteral("—"));
        QCOMPARE(c.spentFormatted, QStringLiteral("€0"));
        QVERIFY(!c.lastVisit);
        QVERIFY(!c.notes);
        // A null phone counts as missing and gets the dash, while an empty note is a value and
        // stays. The numeric id becomes text.
        const ClientItem d = clientOf(R"({"id": 12, "name": "Gëzim Basha", "notes": "", "phone": null})");
        QCOMPARE(d.id, QStringLiteral("12"));
        QCOMPARE(d.initials(), QStringLiteral("GB"));
        QCOMPARE(d.phone, QStringLiteral("—"));
        // Present but empty, unlike the absent note checked above; the list card has a notes line
        // for the one and not for the other.
        QCOMPARE(d.notes, std::optional<QString>(QString()));
        // Colour by the id's hash, from the palette the bookings use.
        QCOMPARE(d.color, BookingsApi::paletteColor(idTextHash(QStringLiteral("12")) % 6));
    }

    void strictKinds_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("name a number") << R"({"data": [{"name": 7}]})";
        // Digits in a text are not converted, so a count must arrive as a JSON number.
        QTest::newRow("visits a text") << R"({"data": [{"visits": "3"}]})";
        QTest::newRow("last_visit a number") << R"({"data": [{"last_visit": 20250301}]})";
        QTest::newRow("notes an object") << R"({"data": [{"notes": {}}]})";
        // The first element alone would read as all defaults. The second makes the whole reply
        // fail; it is not skipped.
        QTest::newRow("element not an object") << R"({"data": [{}, 3]})";
    }
    void strictKinds()
    {
        QFETCH(QString, reply);
        QVERIFY_THROWS_EXCEPTION(TypeError, ClientsApi::clientsFromReply(json::parseObject(reply.toUtf8())));
    }

    void lastVisit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("date alone: local midnight") << "2025-03-01" << QDateTime(QDate(2025, 3, 1), QTime(0, 0));
        QTest::newRow("Z: a UTC time") << "2025-03-01T10:00:00Z" << QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
        // 10:00 at two hours ahead is 08:00 UTC. The result is held as a UTC time and the original
        // offset is not kept.
        QTest::newRow("offset honoured") << "2025-03-01T10:00:00+02:00" << QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
        QTest::newRow("local date and time") << "2025-03-01 18:45" << QDateTime(QDate(2025, 3, 1), QTime(18, 45));
        // A text that is no date gives no last visit, whereas a number in its place throws, as
        // strictKinds() checks. The invalid QDateTime stands for "no value" in this table.
        QTest::newRow("not a date") << "last week" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void lastVisit()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        boost::json::object o;
        o["last_visit"] = json::fromQString(text);
        const ClientItem c = ClientsApi::clientFromJson(o);
        QCOMPARE(c.lastVisit.has_value(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(*c.lastVisit, expected);
            // QDateTime's equality compares moments, so a local and a UTC time for the same moment
            // would pass the line above. The kind matters because the last-visit label takes a UTC
            // time by its UTC date.
            QCOMPARE(c.lastVisit->timeSpec(), expected.timeSpec());
        }
    }

    void groupedByFirstLetter()
    {
        QList<ClientItem> list;
        // "ardit" follows "Besnik" to show that a later name joins an earlier section, and the two
        // Greek names differ in the accent on their first letter.
        for (const char *name : {"anna", "Besnik", "ardit", "", "ελένη", "Έρση"}) {
            ClientItem c;
            c.name = QString::fromUtf8(name);
            list << c;
        }
        QStringList got;
        for (const ClientSection &s : ClientsMock::grouped(list))
            got << s.heading + QString::number(s.clients.size());
        // Each entry is a heading and its number of clients. "#" stands where the empty name came,
        // not at the end, and the accented epsilon keeps a section of its own.
        QCOMPARE(got, (QStringList{"A2", "B1", "#1", "Ε1", "Έ1"}));
        QCOMPARE(ClientsMock::grouped(list).first().clients.at(1).name, QStringLiteral("ardit"));
    }

    void createBody_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, email, phone, notes
        QTest::addColumn<QString>("body");
        QTest::newRow("name only, untrimmed") << QStringList{" Era ", "", "", ""} << R"({"name":" Era "})";
        // Only a truly empty text is left out. A single space is not trimmed away, so it is sent.
        QTest::newRow("one-space e-mail is sent")
            << QStringList{"Era", " ", "", "x"} << R"({"name":"Era","email":" ","notes":"x"})";
        QTest::newRow("all") << QStringList{"Era", "e@x.al", "+355", "n"}
                             << R"({"name":"Era","email":"e@x.al","phone":"+355","notes":"n"})";
    }
    void createBody()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, body);
        // Compares the serialized text, so the order of the members counts as well as their
        // values.
        QCOMPARE(QString::fromUtf8(json::serialize(ClientsApi::createBody(fields[0], fields[1], fields[2], fields[3]))), body);
    }

    // Of a successful creation only the id and name are used; nothing else in
    // the reply can turn it into a failure.
    void createdReplyIsReadLeniently_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("usual") << R"({"data": {"id": 173, "name": "Era"}})"
                               << "173"
                               << "Era";
        // The visits text here would throw in the list reader; on this path it is ignored.
        QTest::newRow("malformed other members") << R"({"data": {"id": "c-9", "name": "Era", "visits": "many", "phone": 5}})"
                                                 << "c-9"
                                                 << "Era";
        // A number is accepted as an id and turned into text, but not as a name, which becomes
        // empty.
        QTest::newRow("name of another kind") << R"({"data": {"id": 4, "name": 4}})"
                                              << "4"
                                              << "";
        QTest::newRow("no data") << R"({"message": "Created."})"
                                 << "null"
                                 << "";
        QTest::newRow("data not an object") << R"({"data": [1]})"
                                            << "null"
                                            << "";
    }
    void createdReplyIsReadLeniently()
    {
        QFETCH(QString, reply);
        QFETCH(QString, id);
        QFETCH(QString, name);
        const CreatedClient created = ClientsApi::createdFromReply(json::parseObject(reply.toUtf8()));
        QCOMPARE(created.id, id);
        QCOMPARE(created.name, name);
    }

    void clientPaths()
    {
        QCOMPARE(ClientsApi::clientPath(QStringLiteral("12")), QStringLiteral("/clients/12"));
        // The slash is percent-encoded, so an id stays one segment of the path and cannot lead to
        // another one.
        QCOMPARE(ClientsApi::clientPath(QStringLiteral("../x")), QStringLiteral("/clients/..%2Fx"));
        // This is what a reply without an id reads as; refusing it keeps a request for
        // "/clients/null" from being built.
        QVERIFY_THROWS_EXCEPTION(StateError, ClientsApi::clientPath(QStringLiteral("null")));
        QVERIFY_THROWS_EXCEPTION(StateError, ClientsApi::clientPath(QString()));
    }
};

QV_TEST_MAIN(ClientModelsTest)
#include "tst_client_models.moc"
