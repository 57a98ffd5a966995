// The inquiries API, provider and read toggle against the fake service.

#include "await.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/errors/errors.h"
#include "core/utils/detached.h"
#include "core/widgets/snack_host.h"
#include "features/auth/data/auth_providers.h"
#include "features/inquiries/application/inquiry_actions.h"
#include "features/inquiries/data/inquiries_providers.h"

using namespace qv;
using qv::test::ScriptedReply;

// Each case starts from a new session and snack host, drives the list or a toggle through the
// container, and then reads the outcome from what the service recorded. Toggles run detached, so
// those cases first wait for the in-flight set to empty before they look at request counts, the
// seed or the snack message. Request counts carry much of the proof: they tell whether a tap was
// sent and whether the list was loaded again.
class InquiriesDataTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;
    std::unique_ptr<SnackHost> m_host;
    state::Subscription m_watch;

    state::Container &container() { return m_session.container(); }
    test::FakeService &service() const { return m_session.service(); }
    int listRequests() const { return m_session.requestCount("GET", QStringLiteral("/inquiries")); }
    int toggles(const QString &id) const { return m_session.requestCount("PATCH", "/inquiries/" + id + "/read"); }
    QString idAt(int index) const { return QString::number(service().seed().inquiries.at(index).id); }
    void toggle(const QString &id, QObject *screen)
    {
        // Nothing is awaited here, which lets two calls overlap; callers must wait on
        // inquiryTogglesInFlightProvider before checking results.
        detach(InquiryActions::toggleRead(&container(), id, screen, m_host.get()), "test toggle");
    }

    void signInWithList()
    {
        m_session.signIn();
        // Held in a member so that listening outlasts this helper. The await below finishes the
        // first load, so listRequests() stands at 1 before a toggle starts.
        m_watch = container().listen(inquiriesListProvider, [](const auto &, const auto &) {});
        (void)test::await(container().future(inquiriesListProvider));
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init()
    {
        m_session.setUp();
        m_host = std::make_unique<SnackHost>(nullptr);
    }
    void cleanup()
    {
        // Cancelled before tearDown, because the subscription was made on that session's
        // container.
        m_watch.cancel();
        m_host.reset();
        m_session.tearDown();
    }

    void listFollowsTheSession()
    {
        // Signed in but with no branch chosen yet: the provider answers with an empty payload and
        // sends no request.
        m_session.signIn(false);
        QCOMPARE(test::await(container().future(inquiriesListProvider)), InquiriesPayload{});
        QCOMPARE(listRequests(), 0);
        const QList<SalonOption> branches = test::await(m_session.holder().loadBranches(QStringLiteral("Aura")));
        test::await(m_session.holder().selectSalon(branches.first()));
        const InquiriesPayload payload = test::await(container().future(inquiriesListProvider));
        QCOMPARE(payload.data.size(), service().seed().inquiries.size());
        // Counted from the seed rather than written as a number, so the check still holds when the
        // seed changes.
        int unread = 0;
        for (const auto &i : service().seed().inquiries)
            unread += i.read ? 0 : 1;
        QCOMPARE(payload.unread, unread);
        QCOMPARE(payload.data.first().id, idAt(0));
        QCOMPARE(payload.data.first().email.has_value(), !service().seed().inquiries.first().email.isEmpty());

        test::await(m_session.holder().logout());
        // Retried, since the list may turn empty only some time after logout has finished.
        QTRY_COMPARE(test::await(container().future(inquiriesListProvider)), InquiriesPayload{});
    }

    void readToggleFlipsOnceAndReloads()
    {
        signInWithList();
        const QString first = idAt(0);
        const bool wasRead = service().seed().inquiries.at(0).read;
        QObject screen;
        // The delay keeps the first PATCH open while the second tap arrives. The edit changes
        // nothing, so the service's own reply goes out.
        service().script("PATCH", "/inquiries/" + first + "/read",
                         ScriptedReply{.delayMs = 150, .edit = [](boost::json::object &) {}, .times = 1});
        toggle(first, &screen);
        toggle(first, &screen); // a double tap
        QTRY_VERIFY(container().read(inquiryTogglesInFlightProvider).isEmpty());
        // A second PATCH would flip the flag back to wasRead, so the double tap must count as one.
        QCOMPARE(toggles(first), 1);
        // No target state is sent; the service does the flipping.
        QCOMPARE(service().lastRequest().body, QByteArray());
        QCOMPARE(service().seed().inquiries.at(0).read, !wasRead);
        // One load from signInWithList and one after the toggle.
        QCOMPARE(listRequests(), 2);
        const InquiriesPayload payload = test::await(container().future(inquiriesListProvider));
        QCOMPARE(payload.data.first().isRead, !wasRead);
        QVERIFY(!m_host->showing());
    }

    void readToggleFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lists");
        // A refusal leaves the list alone, so only the first load is counted.
        QTest::newRow("refused") << 404 << QByteArray(R"({"message": "Inquiry not found."})") << "Inquiry not found." << 1;
        // An unreadable success still shows an error, but the list is loaded again: 1 + 1 = 2.
        QTest::newRow("success that is not JSON")
            << 200 << QByteArray("<ok/>") << "Something went wrong. Please try again." << 2;
    }
    void readToggleFailure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(int, lists);
        signInWithList();
        const QString first = idAt(0);
        service().script("PATCH", "/inquiries/" + first + "/read", ScriptedReply{.status = status, .rawBody = body});
        QObject screen;
        toggle(first, &screen);
        QTRY_VERIFY(container().read(inquiryTogglesInFlightProvider).isEmpty());
        QTRY_COMPARE(m_host->message(), message);
        QCOMPARE(listRequests(), lists);
    }

    void pathCarriesTheIdAsOneSegment()
    {
        m_session.signIn();
        const auto api = container().read(inquiriesApiProvider);
        service().script("PATCH", "/inquiries/a/b/read", ScriptedReply{.json = boost::json::object{}});
        test::await(api->toggleRead(QStringLiteral("a/b")));
        // The slash inside the id must travel as %2F; sent raw, "a/b" would become two path
        // segments.
        QCOMPARE(service().lastRequest().path, QStringLiteral("/api/v1/inquiries/a%2Fb/read"));
        service().clearRequests();
        // The text "null" is refused before sending. The requests were cleared just above, so the
        // empty log speaks for this call alone.
        QVERIFY_THROWS_EXCEPTION(StateError, test::await(api->toggleRead(QStringLiteral("null"))));
        QVERIFY(service().requests().isEmpty());
    }
};

QV_TEST_MAIN(InquiriesDataTest)
#include "tst_inquiries_data.moc"
