// The branches screen against the fake service: the main-branch pill, the
// subtitle (and its "No address set" in the user's language), hidden empty
// lines, the empty card without a branch, and the Retry-only error view.

#include "await.h"
#include "screen_view.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/l10n/translation_service.h"
#include "features/auth/data/auth_session_notifier.h"
#include "features/branches/presentation/branches_controller.h"

using namespace qv;
using qv::test::ScreenView;
using qv::test::ScriptedReply;

namespace {
const QString branchesScreen = QStringLiteral("features/branches/presentation/BranchesScreen.qml");
// A missing item gives an empty text, so a comparison fails with a readable message instead of a
// null pointer being followed.
QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

// One entry for each visible item of that name. Hidden items are left out, so the length of the
// result also tells how many cards show the line.
QStringList texts(const ScreenView &screen, const QString &name)
{
    QStringList out;
    for (QQuickItem *item : screen.visibleItems(name))
        out << textOf(item);
    return out;
}
} // namespace

// Each test holds its ScreenView as a local, so the screen is destroyed before cleanup tears down
// the session whose container it uses.
class BranchesScreenTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup()
    {
        // The language is shared by the whole process. It is reset here and not at the end of the
        // test that changes it, because a failed check returns early and would leave later tests
        // in Greek.
        Translations::instance().setLanguage(QStringLiteral("en"));
        m_session.tearDown();
    }

    void cardsShowWhatIsPresent()
    {
        m_session.signIn();
        ScriptedReply reply;
        // Each branch covers other gaps: the first has a null city, the second an empty phone and
        // a text for is_default, the third no name, an empty address and is_active false, yet it
        // still gets a card.
        reply.json = boost::json::object{
            {"data",
             boost::json::array{boost::json::object{{"id", 1},
                                                    {"name", "Kalamaria"},
                                                    {"address", "Κομνηνών 24"},
                                                    {"city", nullptr},
                                                    {"country", "Ελλάδα"},
                                                    {"phone", "+30 2310 441 520"},
                                                    {"email", "k@aura.example"},
                                                    {"is_default", true}},
                                boost::json::object{{"id", 2}, {"name", "Blloku"}, {"phone", ""}, {"is_default", "true"}},
                                boost::json::object{{"id", 3}, {"address", ""}, {"is_default", true}, {"is_active", false}}}}};
        // Scripted before the screen is built, so that its first request already meets this reply.
        m_session.service().script("GET", QStringLiteral("/branches"), reply);

        ScreenView screen(m_session.container(), branchesScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        // The list arrives asynchronously. Once a card is visible the reply has been read, so the
        // checks after this one can compare at once.
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("branchDetailCard_2")).size(), 1);
        // The null city drops out of the first subtitle without a double separator. The second
        // branch has no address fields and the third only an empty one, and both end in the same
        // fallback.
        QCOMPARE(texts(screen, QStringLiteral("branchSubtitle")),
                 (QStringList{"Κομνηνών 24 · Ελλάδα", "No address set", "No address set"}));
        QCOMPARE(texts(screen, QStringLiteral("branchPhone")), QStringList{"+30 2310 441 520"}); // "" is hidden
        QCOMPARE(texts(screen, QStringLiteral("branchEmail")), QStringList{"k@aura.example"});
        QCOMPARE(screen.visibleItems(QStringLiteral("branchMainPill")).size(), 2); // only JSON true, both of them
        auto *c = screen.controller<BranchesController>();
        // Row 2 is the third branch, whose name is absent from the reply.
        QCOMPARE(c->branchRows().at(2).name, QStringLiteral("Branch"));

        // The app's own "No address set" follows the language.
        Translations::instance().setLanguage(QStringLiteral("el"));
        // The same screen stays open, so this also shows that texts already on display are
        // renewed. Index 1 is the second card, which shows the fallback.
        QTRY_COMPARE(texts(screen, QStringLiteral("branchSubtitle")).at(1), QStringLiteral("Δεν έχει οριστεί διεύθυνση"));
        // The pill's label is its first child item, so adding another child before it would break
        // this lookup.
        QCOMPARE(textOf(screen.visibleItems(QStringLiteral("branchMainPill")).first()->childItems().first()),
                 QStringLiteral("Κύριο κατάστημα"));
    }

    void withoutABranchTheEmptyCardAndNoRequest()
    {
        m_session.signIn(false);
        // Counted after signing in, so that requests made by the sign-in itself do not matter;
        // only the screen's own are compared.
        const int before = m_session.requestCount("GET", QStringLiteral("/branches"));
        ScreenView screen(m_session.container(), branchesScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("branchesEmpty"))->isVisible());
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/branches")), before);
    }

    // A number where a phone belongs fails the whole list: only Retry, no message.
    void aMalformedBranchShowsOnlyRetry()
    {
        m_session.signIn();
        ScriptedReply bad;
        // Damages only the last branch of the service's usual reply. The others stay valid, so a
        // list that showed them would fail the test.
        bad.edit = [](boost::json::object &body) { body["data"].as_array().back().as_object()["phone"] = 35725871330; };
        // Only one request gets the damaged reply; the one sent by Retry is answered normally.
        bad.times = 1;
        m_session.service().script("GET", QStringLiteral("/branches"), bad);
        ScreenView screen(m_session.container(), branchesScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("branchesRetry"))->isVisible());
        QVERIFY(!screen.find(QStringLiteral("branchesList"))->isVisible());
        QStringList shown;
        // Gathers every visible direct child of the error view by name, so a message beside the
        // button would turn up as an extra entry.
        for (QQuickItem *child : screen.find(QStringLiteral("branchesError"))->childItems())
            if (child->isVisible())
                shown << child->objectName();
        QCOMPARE(shown, QStringList{"branchesRetry"});

        // Emits the button's signal directly, without a mouse event, so the button's position and
        // size play no part.
        QMetaObject::invokeMethod(screen.find(QStringLiteral("branchesRetry")), "clicked");
        QTRY_VERIFY(screen.find(QStringLiteral("branchesList"))->isVisible());
        // The undamaged reply has a single main branch, so one pill shows that the real list
        // replaced the error.
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("branchMainPill")).size(), 1);
    }
};

QV_TEST_MAIN(BranchesScreenTest)
#include "tst_branches_screen.moc"
