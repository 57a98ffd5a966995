// The decoded reply's values: the same as a plain parse of the same bytes,
// whatever their sizes (small values, texts far larger than the rest), and
// still whole in a part kept after the reply itself has gone.

#include "test_main.h"

#include "core/api/api_client.h"
#include "core/api/json_reader.h"

#include <boost/json.hpp>

#include <optional>

using qv::ApiClient;

namespace {
QByteArray repeated(const char *item, int times)
{
    QByteArray out = "{\"data\":[";
    for (int i = 0; i < times; ++i) {
        if (i)
            out += ',';
        out += QByteArray(item).replace("%n", QByteArray::number(i));
    }
    return out + "]}";
}
} // namespace

class DecodedValuesTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsAPlainParse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("nested kinds") << QByteArray(
            "{\"a\":[1,-2,3.5,1e300,18446744073709551615,true,false,null],\"b\":{\"c\":{\"d\":[[],{}]}},\"e\":\"\"}");
        QTest::newRow("texts of every length") << (QByteArray("{\"short\":\"Ζωή\",\"mid\":\"") + QByteArray(300, 'm')
                                                   + "\",\"long\":\"" + QByteArray(200000, 'L') + "\",\"after\":\"x\"}");
        QTest::newRow("many small records") << repeated(
            "{\"id\":%n,\"client\":{\"name\":\"Ελένη Οικονόμου\"},\"price_formatted\":\"€45\",\"notes\":null}", 4000);
        QTest::newRow("large texts between small values")
            << repeated((QByteArray("{\"id\":%n,\"note\":\"") + QByteArray(40000, 'n') + "\",\"x\":[%n]}").constData(), 30);
    }
    void sameAsAPlainParse()
    {
        QFETCH(QByteArray, body);
        const boost::json::value plain = boost::json::parse(boost::json::string_view(body.constData(), size_t(body.size())));
        const boost::json::object decoded = ApiClient::decode(200, "application/json", body);
        QVERIFY(boost::json::value(decoded) == plain);
        QCOMPARE(qv::json::serialize(decoded), qv::json::serialize(plain));
    }

    // A part copied or moved out of the reply lives on after it.
    void partsOutliveTheReply()
    {
        const QByteArray body = repeated("{\"id\":%n,\"name\":\"Αικατερίνη Παπαδάκη %n\"}", 2000);
        // Constructed from the reply's values, so they share the reply's memory.
        std::optional<boost::json::value> kept;
        std::optional<boost::json::object> moved;
        {
            boost::json::object reply = ApiClient::decode(200, "application/json", body);
            kept.emplace(reply.at("data").as_array().at(1999));
            moved.emplace(std::move(reply.at("data").as_array().at(7).as_object()));
        }
        QCOMPARE(qv::json::text(kept->as_object(), "name"), QStringLiteral("Αικατερίνη Παπαδάκη 1999"));
        QCOMPARE(qv::json::text(*moved, "name"), QStringLiteral("Αικατερίνη Παπαδάκη 7"));
        // Changing a kept part still works (and reads back).
        (*moved)["name"] = "Ζωή";
        (*moved)["long"] = boost::json::string(100000, 'z');
        QCOMPARE(qv::json::text(*moved, "name"), QStringLiteral("Ζωή"));
        QCOMPARE(qv::json::text(*moved, "long").size(), 100000);
    }
};

QV_TEST_MAIN(DecodedValuesTest)
#include "tst_decoded_values.moc"
