// The catalogue's screens against the fake service: the services chips as a
// user taps and refreshes them, the count and "today" texts in three
// languages, absent parents, staff colours, and the loading, empty and error
// views with Retry.

#include "await.h"
#include "screen_view.h"
#include "session_fixture.h"
#include "test_main.h"

#include "core/api/json_reader.h"
#include "core/l10n/translation_service.h"
#include "features/auth/data/auth_session_notifier.h"
#include "core/theme/app_colors.h"
#include "features/catalog/data/catalog_providers.h"
#include "features/catalog/presentation/categories_controller.h"
#include "features/catalog/presentation/services_controller.h"
#include "features/catalog/presentation/staff_controller.h"

#include <QSignalSpy>

using namespace qv;
using qv::test::ScreenView;
using qv::test::ScriptedReply;

namespace {
// Loads the catalogue's QML screens over the session's container, or attaches a controller alone,
// and compares what is shown with known replies. A test scripts a reply, opens or refreshes a
// screen, then waits with the QTRY macros, because replies and delegates arrive through the event
// loop. Replies that a later step replaces are scripted for one use. Language and theme belong to
// the whole process rather than to a session, so tests that change them depend on their being put
// back.
const QString servicesScreen = QStringLiteral("features/catalog/presentation/ServicesScreen.qml");
const QString categoriesScreen = QStringLiteral("features/catalog/presentation/CategoriesScreen.qml");
const QString subcategoriesScreen = QStringLiteral("features/catalog/presentation/SubcategoriesScreen.qml");
const QString staffScreen = QStringLiteral("features/catalog/presentation/StaffScreen.qml");

// A "/services" reply with one service per category given, ids 1, 2, ...
ScriptedReply servicesIn(const QStringList &categories, int times = -1)
{
    // With no categories this stays an empty array, a valid reply that leads to the empty view and
    // not to the error view.
    boost::json::array data;
    for (qsizetype i = 0; i < categories.size(); ++i)
        data.emplace_back(boost::json::object{{"id", i + 1},
                                              {"name", json::fromQString(QStringLiteral("Service %1").arg(i + 1))},
                                              {"category", json::fromQString(categories[i])},
                                              {"duration_label", "30 min"},
                                              {"price_formatted", "€20"}});
    ScriptedReply reply;
    reply.json = boost::json::object{{"data", std::move(data)}};
    // Tests that change the reply midway pass 1, so that each request meets the reply written for
    // its step.
    reply.times = times;
    return reply;
}

// A server error that can stand in for any path, limited by times in the same way as servicesIn.
ScriptedReply failure(int times = -1)
{
    ScriptedReply reply;
    reply.status = 500;
    reply.message = QStringLiteral("Server error");
    reply.times = times;
    return reply;
}

// Puts brackets around the selected chip, so one list comparison checks order and selection
// together: {"All", "[Beard]"} means that Beard is selected.
QStringList chipKeys(const ServicesController &c)
{
    QStringList keys;
    for (const ServiceChipRow &row : c.chipRows())
        keys << (row.selected ? QStringLiteral("[%1]").arg(row.key) : row.key);
    return keys;
}

// Reduces the controller's rows to their ids, in row order, so that the effect of a filter can be
// compared as a plain list.
QStringList shownIds(const ServicesController &c)
{
    QStringList ids;
    for (const ServiceRow &row : c.serviceRows())
        ids << row.id;
    return ids;
}

// A missing item gives an empty text instead of a null dereference, so the comparison fails with a
// readable message.
QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }
} // namespace

// Tests create their ScreenViews as locals, so a screen is destroyed before cleanup tears down the
// session whose container it reads.
class CatalogScreensTest : public QObject {
    Q_OBJECT

    qv::test::SessionFixture m_session;

    // Refreshes as the screen would and returns once the refresh has ended, so callers can compare
    // rows and chips directly without a QTRY.
    void refresh(state::ProviderWatcher *watcher)
    {
        // The spy has to be connected before the refresh starts. Its wait() counts only signals
        // that arrive while it waits, so it relies on the refresh ending through the event loop.
        QSignalSpy finished(watcher, &state::ProviderWatcher::refreshFinished);
        watcher->refresh();
        QVERIFY(finished.wait(qv::test::patienceMs));
    }

private slots:
    void initTestCase() { m_session.installStore(); }
    void init() { m_session.setUp(); }
    void cleanup()
    {
        // The language sits in a singleton and would leak into the next test, where English texts
        // are expected. Doing this in cleanup covers tests that stop early on a failed check.
        Translations::instance().setLanguage(QStringLiteral("en"));
        m_session.tearDown();
    }

    // Chips in order of first appearance; a tap on a chip filters by its
    // exact text; a refresh without that category shows All, and one that
    // brings it back selects it again.
    void servicesChipsFollowTheTapsAndTheReplies()
    {
        m_session.signIn();
        // The ids follow the positions: Hair is 1 and 3, Nails 2 and Beard 4. Hair therefore has
        // two services but one chip, and Beard has a single card.
        m_session.service().script("GET", QStringLiteral("/services"), servicesIn({"Hair", "Nails", "Hair", "Beard"}, 1));
        ScreenView screen(m_session.container(), servicesScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        auto *c = screen.controller<ServicesController>();
        QVERIFY(c);
        QTRY_VERIFY(screen.find(QStringLiteral("servicesList"))->isVisible());
        QCOMPARE(chipKeys(*c), (QStringList{"[All]", "Hair", "Nails", "Beard"}));
        // The list shows before its delegates are made (they come with a later polish).
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("serviceCard_4")).size(), 1);

        // A user's tap on the Beard chip (its delegate comes with the next frame).
        QTRY_VERIFY(!screen.visibleItems(QStringLiteral("serviceChip_Beard")).isEmpty());
        // value(0) yields a null pointer on an empty list where first() would not be allowed,
        // which lets the next check report it.
        QQuickItem *beard = screen.visibleItems(QStringLiteral("serviceChip_Beard")).value(0);
        QVERIFY(beard);
        // The click needs a position in the window, so the chip's centre is mapped from its own
        // coordinates to the scene.
        QTest::mouseClick(&screen.view(), Qt::LeftButton, {}, beard->mapToScene(beard->boundingRect().center()).toPoint());
        QTRY_COMPARE(chipKeys(*c), (QStringList{"All", "Hair", "Nails", "[Beard]"}));
        QCOMPARE(shownIds(*c), QStringList{"4"});
        // Cards are named by service id, not by position, so serviceCard_1 has to vanish although
        // one card is still listed.
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("serviceCard_1")).size(), 0);

        // From the keyboard: a chip takes the focus, Enter and Space choose it.
        QQuickItem *nails = screen.visibleItems(QStringLiteral("serviceChip_Nails")).value(0);
        QVERIFY(nails);
        // Gives the chip the focus with the reason that tabbing to it would carry, so the key
        // press goes to the chip.
        nails->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&screen.view(), Qt::Key_Return);
        QTRY_COMPARE(c->chosen(), QStringLiteral("Nails"));
        // Looked up again rather than reusing the earlier pointer, since the delegates may have
        // been made anew after the selection changed.
        QQuickItem *beardAgain = screen.visibleItems(QStringLiteral("serviceChip_Beard")).value(0);
        beardAgain->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&screen.view(), Qt::Key_Space);
        QTRY_COMPARE(c->chosen(), QStringLiteral("Beard"));

        m_session.service().script("GET", QStringLiteral("/services"), servicesIn({"Hair", "Nails"}, 1));
        refresh(c->services());
        QCOMPARE(chipKeys(*c), (QStringList{"[All]", "Hair", "Nails"}));
        QCOMPARE(shownIds(*c), (QStringList{"1", "2"}));
        // The fallback to All affects only what is shown. The user's choice stays stored as
        // "Beard", and that is what lets the next reply select it again.
        QCOMPARE(c->chosen(), QStringLiteral("Beard"));

        // Beard now has id 1 instead of 4, so the row found below shows that the filter goes by
        // category and remembers no ids.
        m_session.service().script("GET", QStringLiteral("/services"), servicesIn({"Beard", "Hair"}, 1));
        refresh(c->services());
        QCOMPARE(chipKeys(*c), (QStringList{"All", "[Beard]", "Hair"}));
        QCOMPARE(shownIds(*c), QStringList{"1"});
    }

    // The card's line and colour, and the chip row's labels in Greek.
    void serviceCardsAndChipLabels()
    {
        m_session.signIn();
        m_session.service().script("GET", QStringLiteral("/services"), servicesIn({"  ", "Hair", "hair"}));
        // No QML is needed here: the controller is attached to the container directly and its rows
        // are read as data.
        ServicesController c;
        c.attach(m_session.container());
        QTRY_COMPARE(c.services()->state(), state::ProviderWatcher::Content);
        // The line is category, " · ", duration. Two spaces of category plus the separator's own
        // space make the three in front of the dot.
        QCOMPARE(c.serviceRows().at(0).detail, QStringLiteral("   · 30 min")); // blank category keeps its spaces
        // Colours go by exact text: "Hair" has its own colour, while "hair" differs in case and
        // gets the muted one.
        QCOMPARE(c.serviceRows().at(1).colorName, QStringLiteral("teal"));
        QCOMPARE(c.serviceRows().at(2).colorName, QStringLiteral("textMuted"));
        // The blank category has a row but no chip, and the two spellings of hair have a chip
        // each.
        QCOMPARE(chipKeys(c), (QStringList{"[All]", "Hair", "hair"}));
        QCOMPARE(c.chipRows().first().label, QStringLiteral("All"));
        // The same controller is asked again with no refresh in between, so labels must follow the
        // current language each time they are read.
        Translations::instance().setLanguage(QStringLiteral("el"));
        QCOMPARE(c.chipRows().first().label, QStringLiteral("Όλα"));
        QCOMPARE(c.chipRows().at(1).label, QStringLiteral("Hair")); // categories as written
        Translations::instance().setLanguage(QStringLiteral("sq"));
        QCOMPARE(c.chipRows().first().label, QStringLiteral("Të gjitha"));
    }

    void servicesEmptyAndErrorViews()
    {
        m_session.signIn();
        m_session.service().script("GET", QStringLiteral("/services"), servicesIn({}, 1));
        ScreenView screen(m_session.container(), servicesScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("servicesEmpty"))->isVisible());
        // The All chip stays even when there is nothing to filter.
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("serviceChip_All")).size(), 1);
        QCOMPARE(textOf(screen.find(QStringLiteral("servicesEmpty"))), QStringLiteral("No services yet"));

        // The empty list still refreshes when pulled; this time it fails.
        m_session.service().script("GET", QStringLiteral("/services"), failure(1));
        // Drags inside the empty view, which must accept the pull just as a filled list does.
        screen.pull(QPoint(210, 300));
        QTRY_VERIFY(screen.find(QStringLiteral("servicesRetry"))->isVisible());
        // Unlike the empty view, the error view hides the chips.
        QVERIFY(!screen.find(QStringLiteral("servicesChips"))->isVisible());
        QVERIFY(screen.visibleItems(QStringLiteral("servicesError")).size() == 1);

        // Retry keeps the error view until the new list arrives.
        const auto gate = std::make_shared<qv::test::ReplyGate>();
        // The gate keeps the reply back, which opens a stable moment between the Retry request and
        // its answer.
        ScriptedReply held = servicesIn({"Hair"}, 1);
        held.gate = gate;
        m_session.service().script("GET", QStringLiteral("/services"), held);
        // Emits the button's signal by name, so no mouse position is involved.
        QMetaObject::invokeMethod(screen.find(QStringLiteral("servicesRetry")), "clicked");
        // One held reply proves that the request has reached the service, so the check on the next
        // line really runs while the retry is pending.
        QTRY_COMPARE(gate->held(), 1);
        QVERIFY(screen.find(QStringLiteral("servicesRetry"))->isVisible());
        gate->open();
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("serviceCard_1")).size(), 1);
        // Three in all: the first load, the failed pull and the retry.
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/services")), 3);
    }

    // One subcategory shows the bare word with no number, and other counts, zero included, show
    // the number. Greek and Albanian use the same word for both, and 1200 stays without a
    // thousands separator.
    void countLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("children");
        QTest::addColumn<QString>("label");
        QTest::newRow("en one") << "en" << 1 << "sub";
        QTest::newRow("en none") << "en" << 0 << "0 subs";
        QTest::newRow("en twelve") << "en" << 12 << "12 subs";
        QTest::newRow("en no grouping") << "en" << 1200 << "1200 subs";
        QTest::newRow("el one") << "el" << 1 << "υποκατ.";
        QTest::newRow("el twelve") << "el" << 12 << "12 υποκατ.";
        QTest::newRow("sq one") << "sq" << 1 << "nënkat.";
        QTest::newRow("sq twelve") << "sq" << 12 << "12 nënkat.";
    }
    void countLabels()
    {
        QFETCH(QString, language);
        QFETCH(int, children);
        Translations::instance().setLanguage(language);
        // QTEST compares with the "label" column of the current row. The function is static, so
        // neither a controller nor a sign-in is needed.
        QTEST(CategoriesController::countLabel(children), "label");
    }

    // Unlike the subcategory count, this label keeps its number for one: "1 today".
    void todayLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("bookings");
        QTest::addColumn<QString>("label");
        QTest::newRow("en none") << "en" << 0 << "0 today";
        QTest::newRow("en one, no singular") << "en" << 1 << "1 today";
        QTest::newRow("el") << "el" << 3 << "3 σήμερα";
        QTest::newRow("sq") << "sq" << 1 << "1 sot";
    }
    void todayLabels()
    {
        QFETCH(QString, language);
        QFETCH(int, bookings);
        Translations::instance().setLanguage(language);
        QTEST(StaffController::todayLabel(bookings), "label");
    }

    void categoriesAndSubcategoriesScreens()
    {
        m_session.signIn();
        ScriptedReply subs;
        // Covers the three ways a parent can be absent: null, an empty text and no key at all.
        // Each must leave the card without its parent line.
        subs.json = boost::json::object{
            {"data",
             boost::json::array{boost::json::object{{"id", 5}, {"name", "Cuts"}, {"parent_name", "Hair"}},
                                boost::json::object{{"id", 6}, {"name", "Loose"}, {"parent_name", nullptr}},
                                boost::json::object{{"id", 7}, {"name", "Blank"}, {"parent_name", ""}},
                                boost::json::object{{"id", 8}, {"name", "Missing"}}}}};
        m_session.service().script("GET", QStringLiteral("/service-categories/subcategories"), subs);
        ScreenView sub(m_session.container(), subcategoriesScreen);
        QVERIFY2(sub.isReady(), qPrintable(sub.errors()));
        // These cards are numbered by position from zero, so card 3 is the last of the four and
        // the ids 5 to 8 play no part.
        QTRY_COMPARE(sub.visibleItems(QStringLiteral("subcategoryCard_3")).size(), 1);
        const QList<QQuickItem *> parents = sub.visibleItems(QStringLiteral("subcategoryParent"));
        QCOMPARE(parents.size(), 1); // only the one with a parent has the line
        QCOMPARE(textOf(parents.first()), QStringLiteral("Hair"));

        // Nothing is scripted for this path, so the counts below come from the fake service's own
        // records.
        ScreenView cats(m_session.container(), categoriesScreen);
        QVERIFY2(cats.isReady(), qPrintable(cats.errors()));
        QTRY_VERIFY(cats.find(QStringLiteral("categoriesList"))->isVisible());
        QStringList counts;
        for (QQuickItem *item : cats.visibleItems(QStringLiteral("categoryCount")))
            counts << textOf(item);
        QCOMPARE(counts, (QStringList{"3 subs", "0 subs", "2 subs", "0 subs"})); // Hair, Beard, Nails, Skin & brows
        Translations::instance().setLanguage(QStringLiteral("el"));
        // The switch has to reach delegates that already exist, so the text is polled until the
        // visible card changes.
        QTRY_COMPARE(textOf(cats.visibleItems(QStringLiteral("categoryCount")).first()), QStringLiteral("3 υποκατ."));
    }

    // Without a branch the lists are empty (no request): the empty cards.
    // A failure shows only Retry, with no message.
    void categoriesEmptyCardAndRetryOnly()
    {
        m_session.signIn(false);
        ScreenView cats(m_session.container(), categoriesScreen);
        QVERIFY2(cats.isReady(), qPrintable(cats.errors()));
        QTRY_VERIFY(cats.find(QStringLiteral("categoriesEmpty"))->isVisible());
        ScreenView sub(m_session.container(), subcategoriesScreen);
        QTRY_VERIFY(sub.find(QStringLiteral("subcategoriesEmpty"))->isVisible());
        QCOMPARE(m_session.requestCount("GET", QStringLiteral("/service-categories")), 0);

        const QList<SalonOption> options = qv::test::await(m_session.holder().loadBranches(QStringLiteral("Quilvane")));
        // Scripted before the branch is selected, because the selection itself sets off the fetch.
        // The screen opened earlier then goes from empty to failed without being reloaded.
        m_session.service().script("GET", QStringLiteral("/service-categories"), failure());
        qv::test::await(m_session.holder().selectSalon(options.first()));
        QTRY_VERIFY(cats.find(QStringLiteral("categoriesRetry"))->isVisible());
        const QList<QQuickItem *> texts = cats.visibleItems(QStringLiteral("categoriesError"));
        QCOMPARE(texts.size(), 1);
        QVERIFY(!cats.find(QStringLiteral("categoriesList"))->isVisible());
    }

    void staffRowsAndColours()
    {
        // The theme is shared by the whole process, so the test fixes it to light first, whatever
        // was set before.
        theme::AppColors::setDark(false);
        m_session.signIn();
        ScriptedReply staff;
        // Both members have id 7 on purpose, to compare their colours. The second lacks a position
        // and gives its bookings as 1.0 instead of an integer.
        staff.json = boost::json::object{
            {"data",
             boost::json::array{
                 boost::json::object{{"id", 7}, {"name", "elira çela"}, {"position", "Stylist"}, {"bookings_today", 0}},
                 boost::json::object{{"id", 7}, {"name", "Twin"}, {"bookings_today", 1.0}}}}};
        m_session.service().script("GET", QStringLiteral("/staff"), staff);
        ScreenView screen(m_session.container(), staffScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_COMPARE(screen.visibleItems(QStringLiteral("staffAvatar")).size(), 2);
        auto *c = screen.controller<StaffController>();
        // One letter from each word, upper-cased beyond ASCII too: "elira çela" gives "EÇ".
        QCOMPARE(c->staffRows().at(0).initials, QStringLiteral("EÇ"));
        // A missing position falls back to the word "Staff".
        QCOMPARE(c->staffRows().at(1).position, QStringLiteral("Staff"));
        QStringList today;
        for (QQuickItem *item : screen.visibleItems(QStringLiteral("staffToday")))
            today << textOf(item);
        // The 1.0 is accepted as a whole number and shown as 1, without decimals.
        QCOMPARE(today, (QStringList{"0 today", "1 today"}));
        // Id 7 takes the fixed pink, the same in both themes; equal ids, equal colours.
        for (QQuickItem *avatar : screen.visibleItems(QStringLiteral("staffAvatar")))
            QCOMPARE(avatar->property("color").value<QColor>(), QColor::fromRgba(0xFFEC4899));
        theme::AppColors::setDark(true);
        for (QQuickItem *avatar : screen.visibleItems(QStringLiteral("staffAvatar")))
            QCOMPARE(avatar->property("color").value<QColor>(), QColor::fromRgba(0xFFEC4899));
        theme::AppColors::setDark(false);
    }

    void staffEmptyAndError()
    {
        m_session.signIn();
        ScriptedReply empty;
        // A null list is treated as an empty one: it leads to the empty view, not to an error.
        empty.json = boost::json::object{{"data", nullptr}};
        // Used up by the first load, so the pull below meets the malformed reply.
        empty.times = 1;
        m_session.service().script("GET", QStringLiteral("/staff"), empty);
        ScreenView screen(m_session.container(), staffScreen);
        QVERIFY2(screen.isReady(), qPrintable(screen.errors()));
        QTRY_VERIFY(screen.find(QStringLiteral("staffEmpty"))->isVisible());
        QCOMPARE(textOf(screen.find(QStringLiteral("staffEmpty"))), QStringLiteral("No staff yet"));

        ScriptedReply badPhone; // a phone of the wrong kind fails the whole list
        // Edits the service's usual reply and spoils only the first member, leaving the others
        // well formed.
        badPhone.edit = [](boost::json::object &body) { body["data"].as_array().front().as_object()["phone"] = 306941123344; };
        m_session.service().script("GET", QStringLiteral("/staff"), badPhone);
        screen.pull(QPoint(210, 300));
        QTRY_VERIFY(screen.find(QStringLiteral("staffRetry"))->isVisible());
        QVERIFY(!screen.find(QStringLiteral("staffList"))->isVisible());
    }
};

QV_TEST_MAIN(CatalogScreensTest)
#include "tst_catalog_screens.moc"
