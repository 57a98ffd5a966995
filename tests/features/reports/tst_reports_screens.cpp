// The report screens end to end against the fake service: the daily report
// asks for today's key and follows the day past midnight (the new day's
// loading view, the old day kept), its cards open their bookings; the overall
// report's revenue card, rank rows with their booking counts in three
// languages, empty lines and Retry.

#include "app_harness.h"
#include "await.h"
#include "test_main.h"

#include "core/l10n/translation_service.h"
#include "core/theme/app_typography.h"
#include "core/widgets/snack_host.h"
#include "features/reports/presentation/report_controllers.h"

#include <QQuickItem>
#include <QQuickView>

#include <memory>

using namespace qv;
using qv::test::AppHarness;
using qv::test::ScriptedReply;

// Drives the two report screens and compares three things: the controller, the items on show and
// the requests the fake service recorded. A screen test calls app() first, because open() and
// dailyRequests() use m_app unchecked; open() then pushes a route and hands back the screen's
// controller, and the test waits for Content or Error before it reads values. The two text tests
// need no app and only switch the language. Language, text scale and the snack host outlive a
// single test, so cleanup() puts them back before it drops the app.
class ReportsScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // The reference is borrowed from m_app and ends with the reset in cleanup(), so neither it nor
    // an item found through it may be kept beyond the test. The window is 1000 by 1100.
    AppHarness &app()
    {
        m_app = AppHarness::openedAtHome(QSize(1000, 1100));
        return *m_app;
    }

    // Gives null in two cases: the screen did not turn up in waitFor(), or its "controller"
    // property does not convert to C. A caller's QVERIFY on the result therefore catches a wrong
    // screen name and a wrong controller type alike.
    template<class C>
    C *open(const QString &path, const QString &screenName)
    {
        m_app->router().push(path);
        QQuickItem *screen = m_app->waitFor(screenName);
        return screen ? screen->property("controller").value<C *>() : nullptr;
    }

    // Reads the service's log anew on each call, so comparing the size before and after a step
    // shows whether that step asked the service.
    QList<test::RecordedRequest> dailyRequests() const
    {
        return m_app->service().requestsTo("GET", QStringLiteral("/reports/daily"));
    }

private slots:
    void init() { SnackHost::instance()->clear(); }
    void cleanup()
    {
        // Qt Test runs cleanup() after a failed test too. A QVERIFY that fails returns from the
        // test at once and skips any reset at its end, so without these lines a Greek or enlarged
        // run would leak into the next test.
        Translations::instance().setLanguage(QStringLiteral("en"));
        theme::AppTypography::setScale(1.0);
        SnackHost::instance()->clear();
        m_app.reset();
    }

    // Only a count of exactly one takes the singular in these three languages: zero and eleven go
    // with the plural. The 1200 row holds the number to plain digits, with no thousands separator.
    void bookingCountTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("en one") << "en" << 1 << "1 booking";
        QTest::newRow("en zero") << "en" << 0 << "0 bookings";
        QTest::newRow("en many, no grouping") << "en" << 1200 << "1200 bookings";
        QTest::newRow("el one") << "el" << 1 << "1 κράτηση";
        QTest::newRow("el zero") << "el" << 0 << "0 κρατήσεις";
        QTest::newRow("el two") << "el" << 2 << "2 κρατήσεις";
        QTest::newRow("sq one") << "sq" << 1 << "1 rezervim";
        QTest::newRow("sq zero") << "sq" << 0 << "0 rezervime";
        QTest::newRow("sq eleven") << "sq" << 11 << "11 rezervime";
    }
    void bookingCountTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        Translations::instance().setLanguage(language);
        QTEST(OverallReportController::bookingCountText(count), "text");
    }

    // The arguments 1, 0, 1 put a one where a singular could be expected. The summary keeps its
    // fixed words, so it reads "1 bookings" where bookingCountText(1) gives "1 booking".
    void summaryLineHasNoPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("en") << "en"
                            << "1 bookings · 0 completed · 1 cancelled";
        QTest::newRow("el") << "el"
                            << "1 κρατήσεις · 0 ολοκληρωμένες · 1 ακυρωμένες";
        QTest::newRow("sq") << "sq"
                            << "1 rezervime · 0 përfunduar · 1 anuluar";
    }
    void summaryLineHasNoPluralForms()
    {
        QFETCH(QString, language);
        Translations::instance().setLanguage(language);
        QTEST(OverallReportController::summaryLineOf(1, 0, 1), "line");
    }

    // Today's key goes out as the date; the screen shows the service's
    // figures and cards; a card opens its booking.
    void dailyShowsTodayAndOpensABooking()
    {
        AppHarness &a = app();
        auto *daily = open<DailyReportController>(QStringLiteral("/reports/daily"), QStringLiteral("dailyReportScreen"));
        QVERIFY(daily);
        QTRY_VERIFY_WITH_TIMEOUT(daily->report()->state() == state::ProviderWatcher::Content, qv::test::patienceMs);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(daily->dayKey(), today);
        // The size is compared before first() is called: a failed QCOMPARE returns from the test,
        // so first() never runs on an empty list.
        QCOMPARE(dailyRequests().size(), 1);
        QCOMPARE(dailyRequests().first().queryValue(QStringLiteral("date")), today);
        QVERIFY(!daily->value().appointments.isEmpty()); // the seed books every day
        QVERIFY(a.visibleTexts().contains(daily->value().dateLabel));
        QCOMPARE(a.find(QStringLiteral("dailyBookingsTileValue"))->property("text").toString(),
                 QString::number(daily->value().bookings));
        QCOMPARE(a.find(QStringLiteral("dailyRevenueTileValue"))->property("text").toString(), daily->value().revenueFormatted);

        // Card 0 stands for the first appointment of the report, so its id is the one the route
        // must end in after the click.
        const QString id = daily->value().appointments.first().id;
        QQuickItem *card = a.waitFor(QStringLiteral("dailyAppointment_0"));
        QVERIFY(card);
        QVERIFY(a.click(card));
        QVERIFY(a.waitForRoute(QStringLiteral("/bookings/") + id));
        a.router().pop();
        QVERIFY(a.waitForRoute(QStringLiteral("/reports/daily")));
        QCOMPARE(dailyRequests().size(), 1); // not refreshed by coming back
    }

    // Past midnight the next look at the clock asks for the new day: the
    // loading view first, then that day's report; the old day stays held.
    // Each card's time shows whole at every text size.
    void dailyTimesShowWhole_data()
    {
        QTest::addColumn<qreal>("textScale");
        // The last factor works out at 1.725, a quarter above 1.38. The row names are rounded to
        // two decimals and still differ from each other.
        for (const qreal scale : {0.94, 1.0, 1.18, 1.38, 1.38 * 1.25})
            QTest::addRow("text ×%.2f", scale) << scale;
    }
    void dailyTimesShowWhole()
    {
        QFETCH(qreal, textScale);
        AppHarness &a = app();
        // Set after the app is up but before the screen opens, so the cards are laid out at this
        // size from the start and not resized afterwards.
        theme::AppTypography::setScale(textScale);
        auto *daily = open<DailyReportController>(QStringLiteral("/reports/daily"), QStringLiteral("dailyReportScreen"));
        QVERIFY(daily);
        QTRY_VERIFY_WITH_TIMEOUT(daily->report()->state() == state::ProviderWatcher::Content, 8000);
        QVERIFY(a.waitFor(QStringLiteral("dailyAppointment_0")));
        QVERIFY(!a.view().grabWindow().isNull()); // every layout settled
        QList<QQuickItem *> times;
        // Walks the whole visual tree with the list used as a stack, since the time items share
        // one objectName and each of them has to be checked, not just the first match.
        for (QList<QQuickItem *> todo{a.view().rootObject()}; !todo.isEmpty();) {
            QQuickItem *item = todo.takeLast();
            todo.append(item->childItems());
            if (item->objectName() == QLatin1String("dailyTime"))
                times << item;
        }
        QVERIFY(!times.isEmpty());
        for (QQuickItem *time : times) {
            const QString text = time->property("text").toString();
            QVERIFY2(!time->property("truncated").toBool(), qPrintable(text + QStringLiteral(" is cut")));
            // Half a pixel of slack allows for rounding between the measured text and the item.
            // With a width of 40, a content width of 40.4 passes and 41 fails.
            QVERIFY2(time->property("contentWidth").toReal() <= time->width() + 0.5, qPrintable(text));
        }
        theme::AppTypography::setScale(1.0);
    }

    void dailyFollowsTheDayPastMidnight()
    {
        AppHarness &a = app();
        // The controller's clock function shares this value, so the test moves time by assigning
        // through the pointer. Shared ownership keeps the value alive for as long as the
        // controller holds the function, even after the test body has returned.
        auto clock = std::make_shared<QDateTime>(QDateTime::currentDateTime());
        auto *daily = open<DailyReportController>(QStringLiteral("/reports/daily"), QStringLiteral("dailyReportScreen"));
        QVERIFY(daily);
        *clock = QDateTime(QDate(2025, 3, 9), QTime(23, 59, 50));
        // Installing the clock changes the day key at once, without a call to checkDay(). Later
        // moves of the same clock are followed by checkDay() before the key is compared.
        daily->setClock([clock] { return *clock; });
        QCOMPARE(daily->dayKey(), QStringLiteral("2025-03-09"));
        QTRY_VERIFY_WITH_TIMEOUT(daily->report()->state() == state::ProviderWatcher::Content, qv::test::patienceMs);

        *clock = QDateTime(QDate(2025, 3, 10), QTime(0, 0, 5));
        daily->checkDay();
        QCOMPARE(daily->dayKey(), QStringLiteral("2025-03-10"));
        // Compared without waiting, because checkDay() has to switch to the loading view within
        // the call. A wait here could let the reply arrive and miss the Loading state altogether.
        QCOMPARE(daily->report()->state(), state::ProviderWatcher::Loading);
        QVERIFY(a.find(QStringLiteral("dailyReportSkeleton"))->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(daily->report()->state() == state::ProviderWatcher::Content, qv::test::patienceMs);
        // The log also holds requests made for earlier days, so the newest one is the one to look
        // at.
        QCOMPARE(dailyRequests().last().queryValue(QStringLiteral("date")), QStringLiteral("2025-03-10"));
        QVERIFY(daily->value().dateLabel.contains(QStringLiteral("10 March 2025")));

        // Taken before the clock goes back to 9 March. The number must stand after both remaining
        // checkDay() calls, the first returning to a held day and the second finding the day
        // unchanged.
        const qsizetype asked = dailyRequests().size();
        *clock = QDateTime(QDate(2025, 3, 9), QTime(12, 0));
        daily->checkDay();
        QCOMPARE(daily->report()->state(), state::ProviderWatcher::Content); // held under its own key
        QVERIFY(daily->value().dateLabel.contains(QStringLiteral("9 March 2025")));
        QCOMPARE(dailyRequests().size(), asked);

        daily->checkDay(); // the same day: nothing new
        QCOMPARE(dailyRequests().size(), asked);
    }

    void dailyWithoutAppointments()
    {
        AppHarness &a = app();
        // The reply holds nothing but a date label. Missing figures and a missing appointment list
        // still make a readable report: it reaches Content, revenue reads €0 and the empty line
        // stands where the cards would be.
        ScriptedReply empty;
        empty.json = boost::json::object{{"data", boost::json::object{{"date_label", "Sunday"}}}};
        a.service().script("GET", QStringLiteral("/reports/daily"), empty);
        auto *daily = open<DailyReportController>(QStringLiteral("/reports/daily"), QStringLiteral("dailyReportScreen"));
        QVERIFY(daily);
        QTRY_VERIFY_WITH_TIMEOUT(daily->report()->state() == state::ProviderWatcher::Content, qv::test::patienceMs);
        QTRY_VERIFY(a.find(QStringLiteral("dailyReportEmpty"))->isVisible());
        QVERIFY(a.visibleTexts().contains(QStringLiteral("No bookings today")));
        QCOMPARE(a.find(QStringLiteral("dailyRevenueTileValue"))->property("text").toString(), QStringLiteral("€0"));
        QVERIFY(!a.find(QStringLiteral("dailyAppointment_0")));
    }

    // Rank rows in reply order with their counts; the revenue card; empty
    // lines for empty lists; a failure shows only Retry, which loads again.
    void overallRowsEmptyLinesAndRetry()
    {
        AppHarness &a = app();
        // Balayage has the higher count yet comes second, so sorting by count would show up in the
        // rows. Beard trim has no revenue text and must read €0, and the absent staff list is what
        // brings up the overallNoStaff line.
        ScriptedReply report;
        report.json = boost::json::object{
            {"data",
             boost::json::object{
                 {"range_label", "Last 30 days"},
                 {"summary", boost::json::object{{"total", 1}, {"completed", 0}, {"cancelled", 1}, {"revenue_formatted", "€0"}}},
                 {"top_services",
                  boost::json::array{boost::json::object{{"name", "Beard trim"}, {"count", 0}},
                                     boost::json::object{{"name", "Balayage"}, {"count", 1}, {"revenue_formatted", "€120"}}}},
             }}};
        a.service().script("GET", QStringLiteral("/reports/overall"), report);
        // Scripted after the good report, the failure answers first, and times = 1 uses it up on
        // the opening load. The request made by Retry then gets the report scripted above.
        ScriptedReply down;
        down.status = 500;
        down.message = QStringLiteral("Server error");
        down.times = 1;
        a.service().script("GET", QStringLiteral("/reports/overall"), down);
        auto *overall = open<OverallReportController>(QStringLiteral("/reports/overall"), QStringLiteral("overallReportScreen"));
        QVERIFY(overall);
        QTRY_VERIFY_WITH_TIMEOUT(overall->report()->state() == state::ProviderWatcher::Error, qv::test::patienceMs);
        QTRY_VERIFY(a.find(QStringLiteral("overallReportRetry"))->isVisible());
        QVERIFY(!a.visibleTexts().contains(QStringLiteral("Server error"))); // Retry alone
        QVERIFY(a.click(QStringLiteral("overallReportRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(overall->report()->state() == state::ProviderWatcher::Content, qv::test::patienceMs);

        QCOMPARE(overall->serviceRows(),
                 (QList<RankRow>{{QStringLiteral("Beard trim"), QStringLiteral("0 bookings"), QStringLiteral("€0")},
                                 {QStringLiteral("Balayage"), QStringLiteral("1 booking"), QStringLiteral("€120")}}));
        QTRY_VERIFY(a.find(QStringLiteral("overallNoStaff"))->isVisible());
        QVERIFY(!a.find(QStringLiteral("overallNoServices")));
        const QStringList texts = a.visibleTexts();
        QVERIFY(texts.contains(QStringLiteral("No staff data yet")));
        QVERIFY(texts.contains(QStringLiteral("1 bookings · 0 completed · 1 cancelled")));
        QVERIFY(texts.contains(QStringLiteral("Last 30 days")));

        // The language changes while the report is on screen, so the rows must follow without the
        // screen being opened again. Row 1 has a count of one and turns from "1 booking" into the
        // Greek singular.
        a.setLanguage(QStringLiteral("el"));
        QTRY_COMPARE(overall->serviceRows().at(1).detail, QStringLiteral("1 κράτηση"));
        QTRY_VERIFY(a.visibleTexts().contains(QStringLiteral("ΚΟΡΥΦΑΙΟ ΠΡΟΣΩΠΙΚΟ")));
    }
};

QV_TEST_MAIN(ReportsScreensTest)
#include "tst_reports_screens.moc"
