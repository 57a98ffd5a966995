// The avatar rules shared by bookings, clients and staff: the id hash (known
// values of the one-at-a-time hash, its 30-bit range and the empty text) and
// the initials of a name.

#include "test_main.h"

#include "core/utils/avatar_rules.h"

using namespace qv;

// Both rules are checked as pure functions against tables of text and expected result, and the
// hash also over a range of ids. The test functions carry the same names as the functions they
// check and hide them inside the class, so the calls must be written with qv:: in spite of the
// using directive.
class AvatarRulesTest : public QObject {
    Q_OBJECT
private slots:
    void idTextHash_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("hash");
        // Empty text has a value of its own, 1, which agrees with the check below that a hash is
        // never 0.
        QTest::newRow("empty gives 1") << QString() << 1u;
        QTest::newRow("7") << QStringLiteral("7") << 751425924u;
        QTest::newRow("42") << QStringLiteral("42") << 868920552u;
        QTest::newRow("5001") << QStringLiteral("5001") << 788925174u;
        QTest::newRow("abc") << QStringLiteral("abc") << 756227931u;
        QTest::newRow("greek code units") << QStringLiteral("Ωμέγα") << 103967221u;
    }
    void idTextHash()
    {
        QFETCH(QString, text);
        QFETCH(quint32, hash);
        QCOMPARE(qv::idTextHash(text), hash);
    }

    void idTextHashStaysWithinThirtyBits()
    {
        // The ids run from 0 to 4999 * 7919 = 39587081, which fits an int and gives texts of one
        // to eight digits.
        for (int i = 0; i < 5000; ++i) {
            const quint32 h = qv::idTextHash(QString::number(i * 7919));
            QVERIFY(h > 0);
            // The upper bound is exclusive: 1 << 30 is 1073741824, so the largest allowed hash is
            // 1073741823.
            QVERIFY(h < (1u << 30));
        }
    }

    void nameInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << QStringLiteral("maria konstantinou") << QStringLiteral("MK");
        QTest::newRow("three words use the first two") << QStringLiteral("Anna Maria Rossi") << QStringLiteral("AM");
        QTest::newRow("one word") << QStringLiteral("dritan") << QStringLiteral("D");
        // Runs of spaces and tabs count as one gap, and the blanks in front are skipped when there
        // are two words.
        QTest::newRow("blanks around and between") << QStringLiteral("  Elira \t  Çela ") << QStringLiteral("EÇ");
        QTest::newRow("accented lower case") << QStringLiteral("ελένη όλγα") << QStringLiteral("ΕΌ");
        // With a single word the first character is taken as it stands, so the blank itself is the
        // result, unlike in the two-word row above.
        QTest::newRow("one word with a leading blank keeps it") << QStringLiteral(" Sofia") << QStringLiteral(" ");
        QTest::newRow("empty") << QString() << QString();
    }
    void nameInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(qv::nameInitials(name), initials);
    }
};

QV_TEST_MAIN(AvatarRulesTest)
#include "tst_avatar_rules.moc"
