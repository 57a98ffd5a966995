// The catalogue, branches and company screens in the whole application:
// reached by route from Home, each showing the fake service's records, Back
// returning; on a wide window the staff rows span the width while the other
// screens stand in the width frame.

#include "app_harness.h"
#include "test_main.h"

#include <QQuickItem>
#include <QQuickView>

using qv::test::AppHarness;

// Runs the complete application through a harness with its own fake service, moving between
// screens by pushing and popping routes. Each test starts signed in at Home, waits for a named
// item as proof that a screen has loaded its records, and then checks the way back or the item's
// width. The harness is created inside the test and dropped in cleanup, so every data row gets a
// fresh application.
class RecordsInAppTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    AppHarness &startAtHome(QSize size)
    {
        m_app = std::make_unique<AppHarness>();
        // The session must be stored before the start, so that the app finds a signed-in owner and
        // opens at Home.
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        // QVERIFY cannot be used in a function that returns a value, so a failed start only warns
        // here and the caller's own checks fail next.
        if (!m_app->start(size) || !m_app->waitForRoute(QStringLiteral("/home")))
            qWarning("the app did not reach /home");
        return *m_app;
    }

private slots:
    void cleanup() { m_app.reset(); }

    void eachScreenByRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("item");
        QTest::newRow("services") << "/services"
                                  << "serviceCard_1";
        QTest::newRow("categories") << "/categories"
                                    << "categoryCard_0";
        QTest::newRow("subcategories") << "/subcategories"
                                       << "subcategoryCard_0";
        QTest::newRow("staff") << "/staff"
                               << "staffCard_1";
        QTest::newRow("branches") << "/branches"
                                  << "branchDetailCard_0";
        QTest::newRow("company") << "/company"
                                 << "companyHeader";
    }
    void eachScreenByRoute()
    {
        QFETCH(QString, route);
        QFETCH(QString, item);
        AppHarness &app = startAtHome(QSize(1000, 760));
        QVERIFY(app.router().push(route));
        QVERIFY(app.waitForRoute(route));
        // Reaching the route is not enough: the item appears only when the screen has its content.
        QVERIFY2(app.waitFor(item), qPrintable(item));
        app.router().pop();
        QVERIFY(app.waitForRoute(QStringLiteral("/home")));
    }

    void staffSpansTheWidthWhileOthersAreFramed()
    {
        AppHarness &app = startAtHome(QSize(1400, 800));
        QVERIFY(app.router().push(QStringLiteral("/staff")));
        QQuickItem *staff = app.waitFor(QStringLiteral("staffCard_1"));
        QVERIFY(staff);
        // In a 1400 wide window a card over 1000 can only come from a row that spans the screen,
        // whereas a framed card stays within 860.
        QVERIFY2(staff->width() > 1000, qPrintable(QString::number(staff->width())));

        app.router().pop();
        QVERIFY(app.router().push(QStringLiteral("/services")));
        QQuickItem *service = app.waitFor(QStringLiteral("serviceCard_1"));
        QVERIFY(service);
        QVERIFY2(service->width() <= 860, qPrintable(QString::number(service->width())));
    }
};

QV_TEST_MAIN(RecordsInAppTest)
#include "tst_records_in_app.moc"
