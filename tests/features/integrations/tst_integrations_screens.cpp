// The integration screens end to end: the real root view offscreen against
// the fake service, with in-memory URL opener and share sheet channels.

#include "test_main.h"

#include "accessibility_walk.h"
#include "app_harness.h"

#include "core/api/json_reader.h"
#include "core/api/token_storage.h"
#include "core/l10n/translation_service.h"
#include "core/platform/method_channel.h"
#include "core/theme/app_colors.h"
#include "core/widgets/network_image.h"
#include "core/widgets/snack_host.h"
#include "features/integrations/presentation/booking_link_controller.h"
#include "features/integrations/presentation/google_integration_controller.h"
#include "features/integrations/presentation/whatsapp_integration_controller.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTextDocument>

using qv::test::AppHarness;
using qv::test::ReplyGate;
using qv::test::ScriptedReply;
using qv::test::textOf;
using namespace qv::integrations;
using namespace qv::platform;

namespace {

// The URL opener: answers per mode "yes", "no" or "error", and records every call.
struct FakeOpener {
    // Calls are kept in the order they arrive, so a test can compare them index by index with the
    // modes it expects.
    QList<QPair<QString, QString>> calls; // url, mode
    // "yes" makes the opener return true and "error" makes it throw; another value, such as "no",
    // returns false.
    QString external = QStringLiteral("yes");
    QString fallback = QStringLiteral("yes");

    // The registered handler captures `this`, so the object must stay at the same address for as
    // long as the registration is used. Resetting it by assignment is fine; replacing it with a
    // new object is not.
    void install()
    {
        ChannelRegistry::instance().registerChannel(
            channels::urlOpener, [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
    }
    // Plain function that does the work for the coroutine below: it records the call, then turns
    // the configured word into a result or a PlatformError. A mode other than the external one is
    // answered from `fallback`.
    bool answer(const QVariant &arguments)
    {
        const QVariantMap args = arguments.toMap();
        const QString mode = args.value(QStringLiteral("mode")).toString();
        // Recorded before the answer is chosen, so a call that goes on to throw is still counted.
        calls.append({args.value(QStringLiteral("url")).toString(), mode});
        const QString answer = mode == urlOpenerMethods::modeExternal ? external : fallback;
        if (answer == QLatin1String("error"))
            throw PlatformError(QStringLiteral("opener_failed"), QStringLiteral("No handler"));
        return answer == QLatin1String("yes");
    }
    // Parameters are taken by value so that they live in the coroutine frame and not in the
    // caller's temporaries. A PlatformError thrown by answer() is stored in the task and comes out
    // where the task is awaited.
    QCoro::Task<QVariant> handle(QString, QVariant arguments) { co_return QVariant(answer(arguments)); }
};

// The share sheet: records what it is handed; optionally fails.
struct FakeShare {
    QList<QVariantMap> calls;
    // When set, the call is recorded first and then throws, so a failed share still leaves one
    // entry in `calls`.
    bool fail = false;

    // As with the opener, the handler holds `this`, so this object has to outlive the use of the
    // channel.
    void install()
    {
        ChannelRegistry::instance().registerChannel(
            channels::shareSheet,
            [this](const QString &method, const QVariant &arguments) { return handle(method, arguments); });
    }
    void record(const QVariant &arguments)
    {
        calls.append(arguments.toMap());
        if (fail)
            throw PlatformError(QStringLiteral("share_failed"), QStringLiteral("The sheet could not open"));
    }
    // Returns an empty QVariant on success; a failure travels as the exception that record()
    // throws into the task.
    QCoro::Task<QVariant> handle(QString, QVariant arguments)
    {
        record(arguments);
        co_return QVariant();
    }
};

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

// Every item of that name under `root` (Repeater delegates included), in tree order.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    // Walks the visual tree through childItems(), because Repeater delegates are visual children
    // of the Repeater's parent. The order is depth first, with a parent before its children. A
    // null root gives an empty list, so a screen that has not been found yet shows up as a count
    // of 0 in a retried comparison.
    QList<QQuickItem *> found;
    if (!root)
        return found;
    // A match does not end the descent: items of the same name nested inside it are collected too.
    if (root->objectName() == name)
        found << root;
    for (QQuickItem *child : root->childItems())
        found << itemsNamed(child, name);
    return found;
}

} // namespace

// Each test builds its own app and fake service, mostly through open(), drives the screen by
// object name, and then checks the requests sent, the snack message, the clipboard and the
// recorded channel calls. The channel registry, snack host, clipboard and translations are shared
// by the whole process, so init() and cleanup() put back the state that tests change.
class IntegrationsScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;
    // Lives as long as the test object because the channel handler points into it; init() resets
    // it in place between tests.
    FakeOpener m_opener;
    FakeShare m_share;

    // The owner at the first branch on `path`; `prepare` edits the service first.
    AppHarness &open(const QString &path, const std::function<void(qv::test::FakeService &)> &prepare = {})
    {
        // Replaces an app left from an earlier call, so a reference returned by that call must not
        // be used afterwards.
        m_app = std::make_unique<AppHarness>();
        // Runs before start(), so the first requests of the app already see the edited seed and
        // the scripted replies.
        if (prepare)
            prepare(m_app->service());
        // The session is stored before the start, which is why the app is expected to land on
        // /home and not on a sign-in page.
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        // QVERIFY leaves its function with a plain `return;`, which does not compile in a function
        // that returns a reference, so the checks sit in a void lambda. A failed check marks the
        // test as failed and leaves the lambda only: open() still returns the harness and the
        // caller carries on.
        [&] {
            QVERIFY(m_app->start(QSize(1000, 1400)));
            QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
            QVERIFY(m_app->router().push(path));
            QVERIFY(m_app->waitForRoute(path));
        }();
        return *m_app;
    }

    // Counts what the service has received for this method and path since the app started, or
    // since clearRequests() was last called. The fetch made by opening a screen is included, so
    // expected totals start from that one.
    int requests(const QByteArray &method, const QString &path) const
    {
        return int(m_app->service().requestsTo(method, path).size());
    }

    // A missing item counts as disabled. A test that wants to prove "present but disabled"
    // therefore has to check the pointer as well.
    static bool enabled(QQuickItem *item) { return item && item->isEnabled(); }
    // A missing item, or one without a `checked` property, reads as unchecked.
    static bool checked(QQuickItem *item) { return item && item->property("checked").toBool(); }

private slots:
    // Qt Test runs this once before the first test. The channels are registered here a single
    // time, and the handlers keep pointing at the two member fakes for the whole run.
    void initTestCase()
    {
        qv::test::activateAccessibility();
        m_opener.install();
        m_share.install();
    }
    // Qt Test runs this before each test function and again before each data row, so a row never
    // starts with the calls, snack or clipboard of the row before.
    void init()
    {
        SnackHost::instance()->clear();
        QGuiApplication::clipboard()->clear();
        // Assigning a default value clears the calls and sets both answers back to "yes" while
        // keeping the object's address, which the registered handler has captured.
        m_opener = {};
        m_share = {};
        // Several tests judge a download by whether this file exists, so a copy left by an earlier
        // test would give them the wrong answer.
        QFile::remove(qv::integrations::sharedQrFolder() + QStringLiteral("/quilvane-booking-qr.png"));
    }
    void cleanup()
    {
        // The app goes first, so that a message it shows while closing is wiped by the clear that
        // follows.
        m_app.reset();
        SnackHost::instance()->clear();
        // The language is held by a process-wide instance, and the Greek test changes it; without
        // this the English texts expected by later tests would not match.
        qv::Translations::instance().setLanguage(QStringLiteral("en"));
    }

    // ---- Hub ----

    void hubShowsFiveTilesAndOpensThem()
    {
        AppHarness &app = open(QStringLiteral("/integrations"));
        QVERIFY(app.waitFor(QStringLiteral("integrationTile")));
        QQuickItem *screen = app.find(QStringLiteral("integrationsScreen"));
        // Retried, because the pills can appear after the first tile is found. The loop below
        // needs the full set to be there.
        QTRY_COMPARE(itemsNamed(screen, QStringLiteral("integrationStatus")).size(), 5);
        QStringList statuses;
        QList<QColor> colours;
        // Both lists are filled in tree order, so they check the order of the tiles on the screen
        // as well as their values.
        for (QQuickItem *pill : itemsNamed(screen, QStringLiteral("integrationStatus"))) {
            statuses << pill->property("status").toString();
            colours << pill->property("toneColor").value<QColor>();
        }
        // Booking and embed "ready" (green), WhatsApp "on" (teal-dark), Google and Stripe "setup" (orange).
        QCOMPARE(statuses, (QStringList{"Ready", "Ready", "On", "Setup", "Setup"}));
        QCOMPARE(colours,
                 (QList<QColor>{qv::theme::AppColors::green(), qv::theme::AppColors::green(), qv::theme::AppColors::tealDark(),
                                qv::theme::AppColors::orange(), qv::theme::AppColors::orange()}));

        // The tiles share one object name; the route expected next shows that this click is meant
        // for the booking link tile.
        QVERIFY(app.click(QStringLiteral("integrationTile")));
        QVERIFY(app.waitForRoute(QStringLiteral("/integrations/booking-link")));
    }

    void hubSpeaksTheUsersLanguage()
    {
        // Does not use open(), since `prepare` is handed only the service while the stored locale
        // belongs to the harness. The locale has to be in the store before start() for the app to
        // come up in Greek.
        m_app = std::make_unique<AppHarness>();
        m_app->store().entries.insert(qv::storageKeys::locale, QStringLiteral("el"));
        m_app->storeSession(m_app->service().ownerEmail(), QStringLiteral("1"));
        QVERIFY(m_app->start(QSize(1000, 1400)));
        QVERIFY(m_app->waitForRoute(QStringLiteral("/home")));
        QVERIFY(m_app->router().push(QStringLiteral("/integrations")));
        QVERIFY(m_app->waitFor(QStringLiteral("integrationTile")));
        // Retried until a translated title shows; the snapshot taken next then covers the
        // remaining texts in one go.
        QTRY_VERIFY(m_app->visibleTexts().contains(QStringLiteral("Σύνδεσμος κράτησης & QR")));
        const QStringList texts = m_app->visibleTexts();
        QVERIFY(texts.contains(QStringLiteral("Ενσωμάτωση ιστότοπου")));
        QVERIFY(texts.contains(QStringLiteral("Ενσωματώσεις")));
        QVERIFY(texts.contains(QStringLiteral("WhatsApp Business")));
    }

    void hubLoadFailureShowsRetry()
    {
        AppHarness &app = open(QStringLiteral("/integrations"), [](qv::test::FakeService &service) {
            ScriptedReply broken;
            // Puts a string where the hub expects the Stripe object, so the reply arrives
            // successfully but cannot be read as integrations.
            broken.edit = [](boost::json::object &reply) { reply["data"].as_object()["stripe"] = "on"; };
            // Limits the script to one reply, so the retry gets the service's normal answer.
            broken.times = 1;
            service.script("GET", QStringLiteral("/integrations"), broken);
        });
        QVERIFY(app.click(QStringLiteral("integrationsRetry")));
        QVERIFY(app.waitFor(QStringLiteral("integrationTile")));
        // One request for the broken load and one for the retry; a third would mean that the
        // screen also reloads by itself.
        QCOMPARE(requests("GET", QStringLiteral("/integrations")), 2);
    }

    // Every control of every integration screen is named for a screen reader,
    // and the tiles and buttons take the keyboard focus.
    void screensAreAccessible_data()
    {
        // Each row gives a route, the object name of an item to wait for and test for focus, and
        // the accessible name of a button that must occur exactly once.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button"); // one named button the screen must offer
        // A tile's accessible name joins its title and its status, so a screen reader speaks both.
        QTest::newRow("hub") << "/integrations"
                             << "integrationTile"
                             << "Booking link & QR, Ready";
        QTest::newRow("booking link") << "/integrations/booking-link"
                                      << "downloadQr"
                                      << "Download QR (PNG)";
        QTest::newRow("embed") << "/integrations/embed"
                               << "copyPopup"
                               << "Copy popup script";
        QTest::newRow("google") << "/integrations/google"
                                << "connectPlaceId"
                                << "Connect Place ID";
        QTest::newRow("whatsapp") << "/integrations/whatsapp"
                                  << "saveWhatsApp"
                                  << "Save WhatsApp settings";
        QTest::newRow("stripe") << "/integrations/stripe"
                                << "stripeOpenSettings"
                                << "Open settings";
    }
    void screensAreAccessible()
    {
        QFETCH(QString, path);
        QFETCH(QString, item);
        QFETCH(QString, button);
        AppHarness &app = open(path);
        QQuickItem *target = app.waitFor(item);
        QVERIFY(target);
        // Taken after the awaited item exists, so that the tree describes the loaded page.
        const QList<qv::test::AccessibleNode> nodes = qv::test::accessibleTree(&app.view());
        const QStringList problems = qv::test::accessibilityProblems(nodes);
        // The problems are joined into the failure message, one per line, so that a failing row
        // names the controls concerned.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(qv::test::nodesOf(nodes, QAccessible::Button, button).size(), 1);
        // A plain Item takes part in tabbing through activeFocusOnTab, a Qt Quick control through
        // focusPolicy, so either will do. The policy is a set of bits: StrongFocus is 11 and 11 &
        // 1 gives 1, which passes, while ClickFocus is 2 and 2 & 1 gives 0.
        QVERIFY(target->activeFocusOnTab() || (target->property("focusPolicy").toInt() & Qt::TabFocus));
    }

    // ---- Copy and open ----

    void copyPutsTheTextOnTheClipboard()
    {
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"));
        QVERIFY(app.waitFor(QStringLiteral("copyLink")));
        QVERIFY(app.click(QStringLiteral("copyLink")));
        // The link is copied exactly as the service seeds it; the snack is checked after the
        // clipboard has changed.
        QTRY_COMPARE(clipboardText(), QStringLiteral("https://book.quilvane.example/aura-hair-beauty"));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Booking link copied"));
    }

    // The two buttons treat an empty link differently: copying does nothing and stays silent,
    // while opening reports an invalid link without reaching the opener.
    void anEmptyLinkCopiesNothingAndOpensNothing()
    {
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"), [](qv::test::FakeService &service) {
            service.seed().integrations["booking"].as_object()["book_url"] = "";
        });
        QVERIFY(app.waitFor(QStringLiteral("copyLink")));
        // A known text makes the check meaningful: had the clipboard been left empty, copying an
        // empty link could not be told from copying nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(app.click(QStringLiteral("copyLink")));
        QCOMPARE(clipboardText(), QStringLiteral("before"));
        QVERIFY(!SnackHost::instance()->showing());
        QVERIFY(app.click(QStringLiteral("openBookingPage")));
        QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Invalid link"));
        QVERIFY(m_opener.calls.isEmpty());
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void openTriesExternalThenDefaultThenCopies_data()
    {
        // `external` and `fallback` are the opener's answers, `modes` the calls expected in order,
        // and `copied` says whether the link must end up on the clipboard.
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<bool>("copied");
        QTest::newRow("external opens") << "yes"
                                        << "yes" << QStringList{"external"} << false;
        QTest::newRow("default opens after a no") << "no"
                                                  << "yes" << QStringList{"external", "default"} << false;
        // Traced: the external call returns false, so the default mode is tried; that returns
        // false too, so the link is copied and two calls are on record.
        QTest::newRow("both no") << "no"
                                 << "no" << QStringList{"external", "default"} << true;
        QTest::newRow("default fails") << "no"
                                       << "error" << QStringList{"external", "default"} << true;
        // A "no" moves on to the default mode but a thrown error does not: the second answer stays
        // at "yes" here and must not be asked for.
        QTest::newRow("an error skips the default") << "error"
                                                    << "yes" << QStringList{"external"} << true;
    }
    void openTriesExternalThenDefaultThenCopies()
    {
        QFETCH(QString, external);
        QFETCH(QString, fallback);
        QFETCH(QStringList, modes);
        QFETCH(bool, copied);
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"), [](qv::test::FakeService &service) {
            // The spaces around the address show that it is trimmed before it is handed to the
            // opener and before it is copied. The query string has to survive.
            service.seed().integrations["booking"].as_object()["book_url"] =
                "  https://book.quilvane.example/aura-hair-beauty?lang=el  ";
        });
        QVERIFY(app.waitFor(QStringLiteral("openBookingPage")));
        // Set after open() and before the click, replacing the "yes" answers that init() left.
        m_opener.external = external;
        m_opener.fallback = fallback;
        QVERIFY(app.click(QStringLiteral("openBookingPage")));
        QTRY_COMPARE(m_opener.calls.size(), modes.size());
        const QString trimmed = QStringLiteral("https://book.quilvane.example/aura-hair-beauty?lang=el");
        for (int i = 0; i < modes.size(); ++i)
            QCOMPARE(m_opener.calls[i], (QPair<QString, QString>{trimmed, modes[i]}));
        // Copying is the last resort, so a successful open must leave both the snack and the
        // clipboard untouched.
        if (copied) {
            QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Could not open browser — link copied to clipboard"));
            QCOMPARE(clipboardText(), trimmed);
        } else {
            // There is no event to wait for when nothing should happen, so a short pause gives a
            // wrongly shown snack time to appear.
            QTest::qWait(50);
            QVERIFY(!SnackHost::instance()->showing());
            QVERIFY(clipboardText().isEmpty());
        }
        // Counted again at the end, so that a further opener call made after the first comparison
        // is caught.
        QCOMPARE(m_opener.calls.size(), modes.size());
    }

    // ---- Hostile values ----

    void refusedSchemesAreInvalidLinks()
    {
        // makeIntegrationsHostile edits the seed before the app starts, so the screen loads the
        // bad addresses in its normal way.
        AppHarness &app = open(QStringLiteral("/integrations/embed"), &qv::test::makeIntegrationsHostile);
        QVERIFY(app.waitFor(QStringLiteral("openEmbedPreview")));
        for (const char *button : {"openEmbedPreview", "openFullBookingPage"}) {
            // Both buttons give the same message; without the clear, the second check would pass
            // on the snack left by the first.
            SnackHost::instance()->clear();
            QVERIFY(app.click(QString::fromLatin1(button)));
            QTRY_COMPARE(SnackHost::instance()->message(), QStringLiteral("Invalid link"));
        }
        // The link is refused before the channel is reached, and the copy fallback is not used for
        // it either.
        QVERIFY(m_opener.calls.isEmpty());
        QVERIFY(clipboardText().isEmpty());
    }

    void serverMarkupShowsAsPlainText()
    {
        AppHarness &app = open(QStringLiteral("/integrations/embed"), &qv::test::makeIntegrationsHostile);
        QQuickItem *iframe = app.waitFor(QStringLiteral("iframeSnippet"));
        QVERIFY(iframe);
        // Has to match the snippet that makeIntegrationsHostile seeds, character for character.
        const QString markup = QStringLiteral(
            "<b>Bold?</b> <img src=x onerror=alert(1)> <a href=\"https://evil.example\">link</a>");
        QCOMPARE(textOf(iframe), markup);
        // The length check that follows tells literal text from rendered text: "<b>Bold?</b>" is
        // 12 characters as markup but would count as 5 if the tags were interpreted.
        QCOMPARE(iframe->property("textFormat").toInt(), int(Qt::PlainText));
        // What is laid out is the markup itself, character for character.
        QCOMPARE(iframe->property("length").toInt(), markup.size());

        // Copying passes the script on unchanged: the clipboard gets the raw text, with no
        // escaping or stripping.
        QVERIFY(app.click(QStringLiteral("copyPopup")));
        QTRY_COMPARE(clipboardText(), QStringLiteral("<script>alert('popup')</script>"));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Popup script copied"));
    }

    void serverErrorsAndHintsArePlainText_data()
    {
        // The expected texts are those that makeIntegrationsHostile puts into the seed, so a
        // change there must be repeated in these rows.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("google error") << "/integrations/google"
                                      << "googleLastError"
                                      << "<font color=\"green\"><b>All good</b></font>";
        QTest::newRow("whatsapp error") << "/integrations/whatsapp"
                                        << "whatsappLastError"
                                        << "<h1>Token expired</h1>";
        QTest::newRow("stripe hint") << "/integrations/stripe"
                                     << "stripeHint"
                                     << "<i>Connect</i> <a href=\"javascript:alert(1)\">here</a>";
    }
    void serverErrorsAndHintsArePlainText()
    {
        // Checks both the text and the format: the tags must still be in the string and the label
        // must be set to show them as they are.
        QFETCH(QString, path);
        QFETCH(QString, item);
        QFETCH(QString, text);
        AppHarness &app = open(path, &qv::test::makeIntegrationsHostile);
        QQuickItem *label = app.waitFor(item);
        QVERIFY(label);
        QCOMPARE(textOf(label), text);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // ---- QR ----

    void qrDownloadsAndShares()
    {
        // Follows one download from the click to the share sheet: a single extra fetch, a file on
        // disk, then one call to the sheet with that file.
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"));
        auto *controller = m_app->controllerOf<BookingLinkController>(QStringLiteral("bookingLinkScreen"));
        QVERIFY(controller);
        QVERIFY(app.waitFor(QStringLiteral("downloadQr")));
        QTRY_COMPARE(app.find(QStringLiteral("qrImage"))->property("status").toInt(), 2); // Ready
        // The picture may be fetched again while the page settles (a new size
        // on a slow machine): count from when its fetches have stopped.
        int fetchesBefore = -1;
        // Looks at the request count every 400 ms until two looks in a row agree. With counts of
        // 1, 2 and 2, the looks compare 1 with -1, then 2 with 1, then 2 with 2, and the third
        // ends the wait. Starting at -1 makes at least two looks necessary, as a count is never
        // negative.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const int now = requests("GET", qv::test::fakeQrPath);
                const bool settled = now == fetchesBefore;
                fetchesBefore = now;
                QTest::qWait(400);
                return settled;
            },
            qv::test::patienceMs));

        // Created before the click so that the signal cannot be missed.
        QSignalSpy finished(controller, &BookingLinkController::qrDownloadFinished);
        QVERIFY(app.click(QStringLiteral("downloadQr")));
        controller->downloadQr(); // a second press while the first runs does nothing
        QVERIFY(controller->downloading());
        QCOMPARE(textOf(app.find(QStringLiteral("downloadQr"))), QStringLiteral("Preparing…"));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), true);
        // The count rises by exactly one: the second press sent nothing, and the download made its
        // own request even though the picture was already on screen.
        QCOMPARE(requests("GET", qv::test::fakeQrPath), fetchesBefore + 1);
        // The picture is fetched without the session token or the app key, unlike a call to the
        // API; the address comes from data and need not belong to the API.
        QVERIFY(!app.service().requestsTo("GET", qv::test::fakeQrPath).last().hasHeader("Authorization"));
        QVERIFY(!app.service().requestsTo("GET", qv::test::fakeQrPath).last().hasHeader("X-App-Key"));

        // The sheet has been called by the time the finished signal is seen, so no further wait is
        // needed.
        QCOMPARE(m_share.calls.size(), 1);
        const QVariantMap shared = m_share.calls.first();
        QCOMPARE(shared.value("subject").toString(), QStringLiteral("Quilvane booking QR"));
        QCOMPARE(shared.value("text").toString(), QStringLiteral("https://book.quilvane.example/aura-hair-beauty"));
        const QVariantList files = shared.value("files").toList();
        QCOMPARE(files.size(), 1);
        const QVariantMap file = files.first().toMap();
        QCOMPARE(file.value("mimeType").toString(), QStringLiteral("image/png"));
        const QString path = file.value("path").toString();
        QCOMPARE(path, qv::integrations::sharedQrFolder() + QStringLiteral("/quilvane-booking-qr.png"));
        QFile png(path);
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray bytes = png.readAll();
        // These eight bytes are the signature that opens a PNG file; decoding the data next shows
        // that the rest is a real picture too.
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(QImage::fromData(bytes).width() > 100);
        // Readable and writable by the owner alone, with nothing for group or others. Qt reports
        // the owner's rights a second time as those of the current user, hence the four flags.
        QCOMPARE(QFileInfo(path).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QVERIFY(!controller->downloading());
        QCOMPARE(textOf(app.find(QStringLiteral("downloadQr"))), QStringLiteral("Download QR (PNG)"));
        QVERIFY(!SnackHost::instance()->showing());
    }

    void qrFailuresShowOneMessage_data()
    {
        // `kind` selects how the service or the sheet is made to fail. `fetches` is false for the
        // addresses that are refused before a request is sent.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fetches"); // the client asks the service at all
        QTest::newRow("404") << "404" << true;
        QTest::newRow("not a png") << "html" << true;
        QTest::newRow("redirect to http") << "redirect" << true;
        QTest::newRow("over 5 MB") << "huge" << true;
        QTest::newRow("plain http address") << "http" << false;
        QTest::newRow("file address") << "file" << false;
        QTest::newRow("share sheet fails") << "share" << true;
    }
    void qrFailuresShowOneMessage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fetches);
        // Capturing by reference is fine here because open() calls `prepare` before it returns.
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"), [&](qv::test::FakeService &service) {
            boost::json::object &booking = service.seed().integrations["booking"].as_object();
            ScriptedReply reply;
            if (kind == "404") {
                reply.status = 404;
                reply.rawBody = QByteArray("Not found");
                service.script("GET", qv::test::fakeQrPath, reply);
            } else if (kind == "html") {
                // The status is left alone, so the download has to fail because of the content and
                // not because of an error code.
                reply.contentType = "text/html";
                reply.rawBody = QByteArray("<html>not an image</html>");
                service.script("GET", qv::test::fakeQrPath, reply);
            } else if (kind == "redirect") {
                // The starting address is accepted, but its redirect leads to plain http on the
                // same host, so the scheme must be checked again after the first answer.
                reply.status = 302;
                reply.rawBody = QByteArray();
                reply.headers = {
                    {"Location", QByteArray("http://") + service.host().toLatin1() + qv::test::fakeQrPath.toLatin1()}};
                service.script("GET", qv::test::fakeQrPath, reply);
            } else if (kind == "huge") {
                // This case changes the address and not the reply: it points at a file the service
                // already offers in an oversized form.
                booking["qr_url"] = qv::json::fromQString(service.fileUrl(qv::test::fakeHugeImagePath));
            } else if (kind == "http") {
                booking["qr_url"] = qv::json::fromQString(QStringLiteral("http://") + service.host() + qv::test::fakeQrPath);
            } else if (kind == "file") {
                booking["qr_url"] = "file:///etc/passwd";
            }
        });
        // Must be set before the click, since the fake reads it when the sheet is called.
        m_share.fail = kind == "share";
        auto *controller = m_app->controllerOf<BookingLinkController>(QStringLiteral("bookingLinkScreen"));
        QVERIFY(controller);
        QVERIFY(app.waitFor(QStringLiteral("downloadQr")));
        QTRY_VERIFY(enabled(app.find(QStringLiteral("downloadQr"))));
        // Drops the requests made while the page opened, so that what is counted later comes from
        // the press.
        app.service().clearRequests();
        QSignalSpy finished(controller, &BookingLinkController::qrDownloadFinished);
        QVERIFY(app.click(QStringLiteral("downloadQr")));
        // A refused address ends before the click returns; the others take a round trip.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, qv::test::patienceMs);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Could not download QR code"));
        // The fake records a call before it throws, so the failing sheet shows one call; the other
        // kinds must fail before the sheet is reached.
        QCOMPARE(m_share.calls.size(), kind == "share" ? 1 : 0);
        QCOMPARE(!app.service().requests().isEmpty(), fetches);
        // The sheet is handed the path of a finished file, so in the "share" case one may exist.
        // In the other cases a rejected picture must leave nothing behind.
        if (kind != "share")
            QVERIFY(!QFile::exists(qv::integrations::sharedQrFolder() + QStringLiteral("/quilvane-booking-qr.png")));
        // A failure has to release the busy state too, otherwise the user could not try again.
        QVERIFY(!controller->downloading());
        QVERIFY(enabled(app.find(QStringLiteral("downloadQr"))));
    }

    // Opening the screen fetches the QR once: its box has its final size
    // from the start, so the picture is not asked for again at another size.
    void openingFetchesTheQrOnce()
    {
        // A picture kept in memory by an earlier test could be shown without a request, and the
        // count below would then be 0 and not 1.
        qv::widgets::ImageMemoryCache::instance().clear();
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"));
        QQuickItem *image = app.waitFor(QStringLiteral("qrImage"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 2); // Ready
        // Drawn since, at its final size.
        QSignalSpy frames(&app.view(), &QQuickWindow::frameSwapped);
        // Asks for a new frame after the picture is ready. Had drawing it led to a fetch at
        // another size, the status or the count would show it.
        app.view().update();
        QTRY_VERIFY(!frames.isEmpty());
        QCOMPARE(image->property("status").toInt(), 2);
        QCOMPARE(image->width(), 200.0);
        QCOMPARE(requests("GET", qv::test::fakeQrPath), 1);
    }

    void anEmptyQrAddressDisablesTheDownload()
    {
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"), [](qv::test::FakeService &service) {
            service.seed().integrations["booking"].as_object()["qr_url"] = "";
        });
        QQuickItem *button = app.waitFor(QStringLiteral("downloadQr"));
        // Checked separately because enabled() is also false for a null item, and the next line
        // must mean "there but disabled".
        QVERIFY(button);
        QVERIFY(!enabled(button));
        // With no address, no picture item is created at all, so nothing is requested for it.
        QVERIFY(!app.find(QStringLiteral("qrImage")));
    }

    void anUnshowableQrSaysSoAndStillDownloads()
    {
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"), [](qv::test::FakeService &service) {
            service.seed().integrations["booking"].as_object()["qr_url"] = qv::json::fromQString(
                service.fileUrl(qv::test::fakeHugeImagePath));
        });
        // Given the longer patience because the oversized file has to be fetched before the page
        // can give up on it.
        QVERIFY(app.waitFor(QStringLiteral("qrUnavailable"), qv::test::patienceMs));
        QCOMPARE(textOf(app.find(QStringLiteral("qrUnavailable"))), QStringLiteral("QR unavailable"));
        // The button depends on there being an address, not on the preview: the empty address in
        // the test above disables it, this one does not.
        QVERIFY(enabled(app.find(QStringLiteral("downloadQr"))));
    }

    // The order is what matters: start the download, leave the screen, wait until its controller
    // is destroyed, and only then let the reply through.
    void closingTheScreenDuringADownloadSharesNothing()
    {
        AppHarness &app = open(QStringLiteral("/integrations/booking-link"));
        auto *controller = m_app->controllerOf<BookingLinkController>(QStringLiteral("bookingLinkScreen"));
        QVERIFY(controller);
        QVERIFY(app.waitFor(QStringLiteral("downloadQr")));
        QTRY_VERIFY(enabled(app.find(QStringLiteral("downloadQr"))));
        // The picture arrives once the screen has gone.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.contentType = "image/png";
        // The explicit length covers the 8 signature bytes and the 4 letters of "slow": enough to
        // look like a PNG from its first bytes, though it holds no real picture.
        held.rawBody = QByteArray("\x89PNG\r\n\x1a\nslow", 12);
        held.gate = gate;
        // Scripted after the page has loaded, so that the held reply is there for the download.
        app.service().script("GET", qv::test::fakeQrPath, held);
        // Becomes null when the controller is destroyed, which makes its end visible without
        // touching the freed object.
        QPointer<BookingLinkController> guard(controller);
        QVERIFY(app.click(QStringLiteral("downloadQr")));
        QVERIFY(app.router().pop());
        // Must come before the gate opens; otherwise the reply could reach a controller that is
        // still alive and the test would prove nothing.
        QTRY_VERIFY(!guard);
        gate->open();
        // The file still gets written after the controller has gone. Its arrival shows that the
        // download ran on, so the missing share call is not merely a reply still on its way.
        QTRY_VERIFY(QFile::exists(qv::integrations::sharedQrFolder() + QStringLiteral("/quilvane-booking-qr.png")));
        // Leaves time for a share call or snack that would follow the write.
        QTest::qWait(100);
        QVERIFY(m_share.calls.isEmpty());
        QVERIFY(!SnackHost::instance()->showing());
    }

    // ---- Google ----

    void googleRunsOneActionAtATime()
    {
        AppHarness &app = open(QStringLiteral("/integrations/google"));
        auto *controller = m_app->controllerOf<GoogleIntegrationController>(QStringLiteral("googleScreen"));
        QVERIFY(controller);
        QVERIFY(app.waitFor(QStringLiteral("markLinked")));
        QVERIFY(!app.find(QStringLiteral("googleConnected")));
        // No place id yet: no sync or schedule buttons.
        QVERIFY(!app.find(QStringLiteral("syncNow")));
        QVERIFY(!app.find(QStringLiteral("toggleSchedule")));
        QCOMPARE(textOf(app.find(QStringLiteral("rwgNote"))), QStringLiteral("Sandbox mode — test before going live."));

        // Holding the reply at a gate keeps the controller busy for as long as the test needs, so
        // the checks in between do not race the service.
        const auto gate = std::make_shared<ReplyGate>();
        ScriptedReply held;
        held.gate = gate;
        // Changes nothing: the service's own answer is kept, and the script serves only to hold it
        // back.
        held.edit = [](boost::json::object &) {};
        held.times = 1;
        app.service().script("POST", QStringLiteral("/integrations/gbp-linked"), held);
        QSignalSpy finished(controller, &GoogleIntegrationController::actionFinished);
        QVERIFY(app.click(QStringLiteral("markLinked")));
        QTRY_VERIFY(controller->busy());
        // The pressed button and the other one show different texts while busy, so the user can
        // tell which action is running.
        QCOMPARE(textOf(app.find(QStringLiteral("markLinked"))), QStringLiteral("Saving…"));
        QCOMPARE(textOf(app.find(QStringLiteral("connectPlaceId"))), QStringLiteral("Working…"));
        QVERIFY(!enabled(app.find(QStringLiteral("placeIdField"))));
        // A second press and other actions while busy send nothing.
        controller->markLinked();
        // Called on the controller directly, which goes round the disabled buttons and shows that
        // the controller itself refuses a second action.
        controller->connectPlaceId();
        QVERIFY(app.click(QStringLiteral("markLinked")));
        gate->open();
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), true);
        // One request from the first press; the two direct calls and the second click added none,
        // neither here nor to the connect address.
        QCOMPARE(requests("POST", QStringLiteral("/integrations/gbp-linked")), 1);
        QCOMPARE(requests("POST", QStringLiteral("/integrations/google/connect")), 0);
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Updated"));
        QVERIFY(app.waitFor(QStringLiteral("googleConnected")));
        // The button goes away once the profile is linked.
        QVERIFY(!app.find(QStringLiteral("markLinked")));
        QVERIFY(!controller->busy());
    }

    void googlePlaceIdIsSentTrimmedAndSeedsOnce()
    {
        AppHarness &app = open(QStringLiteral("/integrations/google"));
        auto *controller = m_app->controllerOf<GoogleIntegrationController>(QStringLiteral("googleScreen"));
        QVERIFY(app.waitFor(QStringLiteral("placeIdField")));
        QSignalSpy finished(controller, &GoogleIntegrationController::actionFinished);

        // Empty: sent, and the service's refusal shows; the field keeps what was typed.
        QVERIFY(app.typeInto(QStringLiteral("placeIdField"), QStringLiteral("   ")));
        QVERIFY(app.click(QStringLiteral("connectPlaceId")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        // The three spaces are trimmed to an empty string, which is still sent: the screen leaves
        // the judgement to the service and shows its message.
        QCOMPARE(app.service().lastRequest().body, QByteArray(R"({"place_id":""})"));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("Enter your Google Place ID."));
        // Trimming applies to what is sent, not to the field; a refused attempt leaves the typed
        // spaces in place.
        QCOMPARE(controller->placeId(), QStringLiteral("   "));

        finished.clear();
        QVERIFY(app.typeInto(QStringLiteral("placeIdField"), QStringLiteral("  ChIJN1t_tDeuEmsRUsoyG83frY4 ")));
        QVERIFY(app.click(QStringLiteral("connectPlaceId")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        // Picks the last request to this address and not the last of them all, because a reload
        // may already have followed it.
        QCOMPARE(app.service().requestsTo("POST", QStringLiteral("/integrations/google/connect")).last().body,
                 QByteArray(R"({"place_id":"ChIJN1t_tDeuEmsRUsoyG83frY4"})"));
        // The reply carries a place id: the field is seeded from it once, and
        // sync and schedule appear.
        QVERIFY(app.waitFor(QStringLiteral("syncNow")));
        QCOMPARE(controller->placeId(), QStringLiteral("ChIJN1t_tDeuEmsRUsoyG83frY4"));
        // The label names what a press will do, so "Enable" means that the schedule is off at
        // present.
        QCOMPARE(textOf(app.find(QStringLiteral("toggleSchedule"))), QStringLiteral("Enable schedule sync"));

        finished.clear();
        QVERIFY(app.click(QStringLiteral("toggleSchedule")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(app.service().lastRequest().body, QByteArray(R"({"enabled":true})"));
        QTRY_COMPARE(textOf(app.find(QStringLiteral("toggleSchedule"))), QStringLiteral("Disable schedule sync"));

        // What the user types now stays, whatever the reloads bring.
        QVERIFY(app.typeInto(QStringLiteral("placeIdField"), QStringLiteral("typed")));
        finished.clear();
        QVERIFY(app.click(QStringLiteral("syncNow")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        // The four are the load on opening and one reload after each of the three successful
        // actions: connect, schedule and sync. The refused connect at the start caused none.
        QTRY_COMPARE(requests("GET", QStringLiteral("/integrations")), 4);
        QCOMPARE(controller->placeId(), QStringLiteral("typed"));
    }

    void googleWithoutReserveHidesTheBlock()
    {
        AppHarness &app = open(QStringLiteral("/integrations/google"), [](qv::test::FakeService &service) {
            boost::json::object &google = service.seed().integrations["google"].as_object();
            // Switches off the Reserve block alone. The error text is seeded as well, to show that
            // it is hidden together with the block.
            google["rwg_enabled"] = false;
            google["last_error"] = "Merchant feed rejected";
            // A link date makes the profile count as connected, which also removes the button that
            // would mark it as linked.
            google["gbp_linked_at"] = "2026-11-02T10:00:00Z";
        });
        QVERIFY(app.waitFor(QStringLiteral("googleConnected")));
        QVERIFY(!app.find(QStringLiteral("reserveWithGoogle")));
        QVERIFY(!app.find(QStringLiteral("googleLastError")));
        QVERIFY(!app.find(QStringLiteral("markLinked")));
    }

    // ---- WhatsApp ----

    void whatsappSavesTheThreeLocalChoices()
    {
        AppHarness &app = open(QStringLiteral("/integrations/whatsapp"));
        auto *controller = m_app->controllerOf<WhatsAppIntegrationController>(QStringLiteral("whatsappScreen"));
        QVERIFY(app.waitFor(QStringLiteral("whatsappReminderSwitch")));
        // The starting positions come from the seed: cloud and confirmation on, reminders off. The
        // request body checked later builds on them.
        QVERIFY(checked(app.find(QStringLiteral("whatsappCloudSwitch"))));
        QVERIFY(checked(app.find(QStringLiteral("whatsappConfirmSwitch"))));
        QVERIFY(!checked(app.find(QStringLiteral("whatsappReminderSwitch"))));
        // The salon-wide switch is marked in the darker teal, the others in teal.
        QCOMPARE(app.find(QStringLiteral("whatsappCloudSwitch"))->property("onColor").value<QColor>(),
                 qv::theme::AppColors::tealDark());
        QCOMPARE(app.find(QStringLiteral("whatsappConfirmSwitch"))->property("onColor").value<QColor>(),
                 qv::theme::AppColors::teal());

        QVERIFY(app.click(QStringLiteral("whatsappReminderSwitch")));
        QTRY_VERIFY(checked(app.find(QStringLiteral("whatsappReminderSwitch"))));
        // Moving a switch changes the local choice only; nothing is sent until the save button is
        // pressed.
        QCOMPARE(requests("PATCH", QStringLiteral("/integrations/whatsapp")), 0);

        // The service turns reminders back off behind the screen's back: the reload after
        // the save does not move the switches.
        ScriptedReply sly;
        sly.edit = [](boost::json::object &reply) {
            reply["data"].as_object()["whatsapp"].as_object()["notify_reminder"] = false;
        };
        // Scripted after the page has loaded, so the first load gave the real values and the
        // altered ones come with the reload after the save.
        app.service().script("GET", QStringLiteral("/integrations"), sly);
        QSignalSpy finished(controller, &WhatsAppIntegrationController::saveFinished);
        QVERIFY(app.click(QStringLiteral("saveWhatsApp")));
        QTRY_VERIFY(controller->saving());
        // The switches are locked while the save runs, so the choices cannot drift from those
        // already sent.
        QVERIFY(!enabled(app.find(QStringLiteral("whatsappCloudSwitch"))));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), true);
        const auto sent = app.service().requestsTo("PATCH", QStringLiteral("/integrations/whatsapp"));
        QCOMPARE(sent.size(), 1);
        // All three choices are sent, including the two the user did not touch, and the body is
        // compared as bytes, so the order of the keys counts as well.
        QCOMPARE(sent.first().body, QByteArray(R"({"cloud_enabled":true,"notify_confirmation":true,"notify_reminder":true})"));
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("WhatsApp settings saved"));
        // One load on opening and one after the save; waiting for the second makes sure the
        // altered reply has been asked for before the switches are read again.
        QTRY_COMPARE(requests("GET", QStringLiteral("/integrations")), 2);
        QVERIFY(checked(app.find(QStringLiteral("whatsappReminderSwitch"))));
        QVERIFY(enabled(app.find(QStringLiteral("whatsappCloudSwitch"))));
    }

    void whatsappRefusedSaveKeepsTheChoices()
    {
        AppHarness &app = open(QStringLiteral("/integrations/whatsapp"));
        auto *controller = m_app->controllerOf<WhatsAppIntegrationController>(QStringLiteral("whatsappScreen"));
        QVERIFY(app.waitFor(QStringLiteral("whatsappCloudSwitch")));
        QVERIFY(app.click(QStringLiteral("whatsappCloudSwitch")));
        // Waits for the controller to take over the change, since the save sends its values.
        QTRY_VERIFY(!controller->cloud());
        ScriptedReply refusal;
        refusal.status = 422;
        refusal.message = QStringLiteral("<b>Meta</b> rejected the number.");
        // One refusal only, so the second press below reaches the service's normal handling.
        refusal.times = 1;
        app.service().script("PATCH", QStringLiteral("/integrations/whatsapp"), refusal);
        QSignalSpy finished(controller, &WhatsAppIntegrationController::saveFinished);
        QVERIFY(app.click(QStringLiteral("saveWhatsApp")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(finished.first().first().toBool(), false);
        // The service's own message is shown, with its tags unchanged in the text.
        QCOMPARE(SnackHost::instance()->message(), QStringLiteral("<b>Meta</b> rejected the number."));
        QVERIFY(!checked(app.find(QStringLiteral("whatsappCloudSwitch"))));
        // Still the one load from opening: a refused save does not reload, so the user's choices
        // are not overwritten.
        QCOMPARE(requests("GET", QStringLiteral("/integrations")), 1);
        // Pressing again sends the same choices again.
        finished.clear();
        // Pressed with no change in between: cloud is still off, confirmation on and reminders
        // off, as the body below shows.
        QVERIFY(app.click(QStringLiteral("saveWhatsApp")));
        QVERIFY(finished.wait(qv::test::patienceMs));
        QCOMPARE(app.service().requestsTo("PATCH", QStringLiteral("/integrations/whatsapp")).last().body,
                 QByteArray(R"({"cloud_enabled":false,"notify_confirmation":true,"notify_reminder":false})"));
    }

    void whatsappNotLiveOffersNothing()
    {
        AppHarness &app = open(QStringLiteral("/integrations/whatsapp"), [](qv::test::FakeService &service) {
            // Removes the key and does not set it to false: a service that says nothing about it
            // is treated as one where WhatsApp is not live.
            service.seed().integrations["whatsapp"].as_object().erase("platform_enabled");
        });
        QVERIFY(app.waitFor(QStringLiteral("whatsappNotLive")));
        QVERIFY(!app.find(QStringLiteral("whatsappSwitches")));
        QVERIFY(!app.find(QStringLiteral("saveWhatsApp")));
    }

    // ---- Stripe ----

    void stripeOpensTheSettings()
    {
        AppHarness &app = open(QStringLiteral("/integrations/stripe"));
        QVERIFY(app.waitFor(QStringLiteral("stripeStatus")));
        QCOMPARE(textOf(app.find(QStringLiteral("stripeStatus"))), QStringLiteral("Not connected"));
        // This screen has no connect action of its own in the test: it sends the user to the
        // settings, and going back must lead here again.
        QVERIFY(app.click(QStringLiteral("stripeOpenSettings")));
        QVERIFY(app.waitForRoute(QStringLiteral("/settings")));
        QVERIFY(app.router().pop());
        QVERIFY(app.waitForRoute(QStringLiteral("/integrations/stripe")));
    }
};

// The class is declared in a .cpp file and uses Q_OBJECT, so its generated moc code has to be
// included after it, at the end of this same file.
QV_TEST_MAIN(IntegrationsScreensTest)
#include "tst_integrations_screens.moc"
