// The branches list: strict reading (absent is not empty, only the JSON true
// marks the main branch, a wrong kind anywhere fails the whole list), the
// subtitle, and the provider against the fake service (empty without a
// signed-in branch, apart from the session's own branch list).

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/data_list.h"
#include "core/errors/errors.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/branches/data/branches_providers.h"

using namespace qv;

namespace {
// Reads a whole reply in two steps: the text is parsed to an object, then dataList turns its
// elements into branches through fromJson. Nothing is caught here, so a TypeError from a bad
// element reaches the test that called it.
QList<BranchDetail> branches(const QString &reply)
{
    return json::dataList<BranchDetail>(json::parseObject(reply.toUtf8()), &BranchDetail::fromJson);
}
} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain test, so a row never
// sees the session state of the row before it.
class BranchesDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup() { m_session.tearDown(); }

    void readsABranch_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subtitle");
        // Presence is a column of its own because an absent phone and an empty one must stay
        // distinguishable.
        QTest::addColumn<bool>("hasPhone");
        QTest::addColumn<bool>("isDefault");
        // is_active as 7 and is_synthetic as a text do not fail the list, and neither does a null
        // image_url; compare the object in image_url below, which does.
        QTest::newRow("full") << R"({"id": 1, "name": "Kalamaria", "address": "Κομνηνών 24", "city": "Θεσσαλονίκη", "country": "Ελλάδα",
                                     "postcode": "551 33", "phone": "+30 2310", "email": "k@x", "is_default": true, "is_active": 7, "is_synthetic": "no", "image_url": null})"
                              << "Kalamaria"
                              << "Κομνηνών 24 · Θεσσαλονίκη · Ελλάδα" << true << true;
        // Absent parts leave no stray separator: without a city the two others join as "Rruga 18 ·
        // Shqipëri". An absent name reads as "Branch".
        QTest::newRow("no name, address and country") << R"({"address": "Rruga 18", "country": "Shqipëri"})"
                                                      << "Branch"
                                                      << "Rruga 18 · Shqipëri" << false << false;
        // A name that is present but empty stays empty; "Branch" stands in only for an absent one.
        // The subtitle is stricter: the empty city and the null country are both dropped, leaving
        // "A".
        QTest::newRow("empty city skipped") << R"({"name": "", "address": "A", "city": "", "country": null})"
                                            << ""
                                            << "A" << false << false;
        QTest::newRow("none of the three") << R"({"name": "Pop-up"})"
                                           << "Pop-up"
                                           << "No address set" << false << false;
        QTest::newRow("all three empty") << R"({"address": "", "city": "", "country": ""})"
                                         << "Branch"
                                         << "No address set" << false << false;
        // A text here is not an error as it would be for a name: the branch is read and simply is
        // not the main one.
        QTest::newRow("default as a text") << R"({"is_default": "true"})"
                                           << "Branch"
                                           << "No address set" << false << false;
        QTest::newRow("default as 1") << R"({"is_default": 1})"
                                      << "Branch"
                                      << "No address set" << false << false;
        QTest::newRow("empty phone is present") << R"({"phone": ""})"
                                                << "Branch"
                                                << "No address set" << true << false;
    }
    void readsABranch()
    {
        QFETCH(QString, element);
        // Wraps the row's element as the only entry of "data", so the {"name": "Pop-up"} row is
        // read from {"data": [{"name": "Pop-up"}]}.
        const QList<BranchDetail> list = branches(QStringLiteral(R"({"data": [%1]})").arg(element));
        QCOMPARE(list.size(), 1);
        QTEST(list[0].name, "name");
        QTEST(list[0].subtitle(), "subtitle");
        QTEST(list[0].phone.has_value(), "hasPhone");
        QTEST(list[0].isDefault, "isDefault");
    }

    void twoDefaultsAndOrderAreKept()
    {
        // Sorting by name would put "A" first, and merging equal names would leave two entries. A
        // second main branch does not clear the first, so the flags read true, true, false.
        const QList<BranchDetail> list = branches(QStringLiteral(
            R"({"data": [{"name": "B", "is_default": true}, {"name": "A", "is_default": true}, {"name": "B"}]})"));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].name, QStringLiteral("B"));
        QVERIFY(list[0].isDefault && list[1].isDefault && !list[2].isDefault);
    }

    void wrongKindsFailTheWholeList_data()
    {
        QTest::addColumn<QString>("reply");
        // The valid first element matters: a reader that skipped bad elements would return one
        // branch here instead of throwing.
        QTest::newRow("name a number") << R"({"data": [{"name": "ok"}, {"name": 5}]})";
        QTest::newRow("phone a number") << R"({"data": [{"name": "ok"}, {"phone": 302310441520}]})";
        QTest::newRow("email a boolean") << R"({"data": [{"email": true}]})";
        QTest::newRow("postcode a number, never shown") << R"({"data": [{"postcode": 55133}]})";
        QTest::newRow("image_url an object, never shown") << R"({"data": [{"image_url": {}}]})";
        QTest::newRow("city an array") << R"({"data": [{"city": []}]})";
        // The last two rows move the wrong kind outwards: first the element itself is no object,
        // then "data" is no array.
        QTest::newRow("element a text") << R"({"data": ["Kalamaria"]})";
        QTest::newRow("data an object") << R"({"data": {"name": "Kalamaria"}})";
    }
    void wrongKindsFailTheWholeList()
    {
        QFETCH(QString, reply);
        // Passes only when a TypeError is thrown; a list that comes back, even an empty one, fails
        // the row.
        QVERIFY_THROWS_EXCEPTION(TypeError, branches(reply));
    }

    void providerIsEmptyWithoutABranchAndSeparateFromTheBranchChoice()
    {
        m_session.signIn(false);
        QVERIFY(qv::test::await(m_session.container().future(branchesListProvider)).isEmpty());
        // Zero requests shows that the empty list came from the provider itself and not from an
        // empty reply.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/branches")), 0);

        const QList<SalonOption> options = qv::test::await(m_session.holder().loadBranches(QStringLiteral("Quilvane")));
        // From here the session has a branch, so the same provider that gave an empty list above
        // now has to ask the service.
        qv::test::await(m_session.holder().selectSalon(options.first()));
        // Choosing a branch fetches the branch choice list again: let that land first.
        qv::test::await(m_session.container().future(branchesProvider));
        // Both lists use the same path, so the count cannot tell them apart. Taken before the
        // choice list landed, this baseline could miss its request and the comparison below would
        // be off by one.
        const int choiceRequests = m_session.requestCount("GET", QStringLiteral("/branches"));
        const QList<BranchDetail> list = qv::test::await(m_session.container().future(branchesListProvider));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/branches")), choiceRequests + 1); // a request of its own
        const auto &seed = m_session.service().seed();
        // The size is compared first, since the indexed checks below rely on the list being as
        // long as the seed's.
        QCOMPARE(list.size(), seed.branches.size());
        QCOMPARE(list[0].name, seed.branches[0].name);
        QVERIFY(list[0].isDefault);
        QVERIFY(!list[2].email.has_value()); // null in the reply: absent
        const int afterList = m_session.requestCount("GET", QStringLiteral("/branches"));

        // Held: reading again sends nothing; invalidating sends one request.
        (void)qv::test::await(m_session.container().future(branchesListProvider));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/branches")), afterList);
        // Invalidating drops the held list; the count is compared after the await, when the new
        // read has finished, and must have grown by exactly one.
        m_session.container().invalidate(branchesListProvider);
        (void)qv::test::await(m_session.container().future(branchesListProvider));
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/branches")), afterList + 1);
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output has to be included after it.
QV_TEST_MAIN(BranchesDataTest)
#include "tst_branches_data.moc"
