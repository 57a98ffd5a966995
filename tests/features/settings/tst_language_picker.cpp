// The language picker over the sign-in screen: rows, texts fixed while it is
// open, the check mark, and the stored choice.

#include "test_main.h"

#include "app_harness.h"

#include "core/api/token_storage.h"
#include "core/l10n/app_locale_notifier.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickView>

using qv::test::AppHarness;
using qv::test::textOf;

// Drives the language picker inside the running app and checks what it shows, what it stores and
// which language is then in force. openPicker starts a harness, reaches the sign-in screen, sets
// the language and opens the sheet. The tests then choose a row or press Escape, and read the
// result back from the provider container, the token store and the visible texts. The harness is
// held in m_app, so the reference from openPicker is good only until cleanup resets it.
class LanguagePickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> m_app;

    // On failure QVERIFY leaves the enclosing function with a plain return, which a function
    // returning a reference cannot have, so each check sits in a lambda of its own. A failed check
    // marks the test as failed but leaves only its lambda, and the next step still runs.
    AppHarness &openPicker(const QString &language)
    {
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        [&] { QVERIFY(app.start()); }();
        [&] { QVERIFY(app.waitForRoute(QStringLiteral("/login"))); }();
        // The language is set before the sheet opens, because an open sheet keeps the texts it
        // started with.
        app.setLanguage(language);
        [&] { QVERIFY(app.click(QStringLiteral("loginLanguageButton"))); }();
        [&] { QVERIFY(app.waitFor(QStringLiteral("languagePickerTitle"))); }();
        QTest::qWait(350); // the sheet's rise
        return app;
    }

    // Title, subtitle and check mark of each row, in order.
    QStringList rows(AppHarness &app)
    {
        QStringList out;
        // Rows are looked up by name, so the result follows this list and says nothing about their
        // places on the screen.
        for (const char *code : {"en", "el", "sq"}) {
            QQuickItem *row = app.find(QStringLiteral("languageRow_") + QLatin1String(code));
            // One missing row empties the whole list, which fails the comparison without touching
            // a null pointer.
            if (!row)
                return {};
            // With Greek in force the Greek row has the same text twice and the mark, which gives
            // "Ελληνικά|Ελληνικά ✓".
            const QStringList texts = app.visibleTexts(row);
            out << texts.join(QLatin1Char('|'))
                    + (hasVisible(row, QStringLiteral("languageRowCheck")) ? QStringLiteral(" ✓") : QString());
        }
        return out;
    }

    static bool hasVisible(QQuickItem *item, const QString &name)
    {
        // A hidden item ends the search of its branch, since Qt Quick reports the children of a
        // hidden item as not visible too. The item must not be null.
        if (!item->isVisible())
            return false;
        if (item->objectName() == name)
            return true;
        for (QQuickItem *child : item->childItems())
            if (hasVisible(child, name))
                return true;
        return false;
    }

private slots:
    void cleanup()
    {
        // The language is put back while the harness still exists; a test that never built one
        // skips this.
        if (m_app)
            m_app->setLanguage(QStringLiteral("en"));
        m_app.reset();
    }

    void rowsInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        // Each row holds the language's own name, then its name in the interface language. Only
        // the row of the language in force ends with the mark.
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Choose language")
                            << QStringList{QStringLiteral("English|English ✓"), QStringLiteral("Ελληνικά|Greek"),
                                           QStringLiteral("Shqip|Albanian")};
        QTest::newRow("el") << QStringLiteral("el") << QStringLiteral("Επιλέξτε γλώσσα")
                            << QStringList{QStringLiteral("English|Αγγλικά"), QStringLiteral("Ελληνικά|Ελληνικά ✓"),
                                           QStringLiteral("Shqip|Αλβανικά")};
        QTest::newRow("sq") << QStringLiteral("sq") << QStringLiteral("Zgjidh gjuhën")
                            << QStringList{QStringLiteral("English|Anglisht"), QStringLiteral("Ελληνικά|Greqisht"),
                                           QStringLiteral("Shqip|Shqip ✓")};
    }
    void rowsInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        AppHarness &app = openPicker(language);
        QCOMPARE(textOf(app.find(QStringLiteral("languagePickerTitle"))), title);
        // The fetched local named rows hides the method, hence this->.
        QCOMPARE(this->rows(app), rows);
    }

    // A choice switches the interface and stores it; the open sheet's texts
    // stay as they were until it has gone.
    void choosingSwitchesAndStores()
    {
        AppHarness &app = openPicker(QStringLiteral("en"));
        // The title is fetched before the click, so the check below reads the sheet that was open
        // when the language changed, not a new one.
        QQuickItem *title = app.find(QStringLiteral("languagePickerTitle"));
        QVERIFY(app.click(QStringLiteral("languageRow_sq")));
        QTRY_COMPARE(app.container().read(qv::appLocaleProvider), QStringLiteral("sq"));
        QCOMPARE(textOf(title), QStringLiteral("Choose language"));
        QTRY_COMPARE(app.store().entries.value(qv::storageKeys::locale), QStringLiteral("sq"));
        QTRY_VERIFY(!app.find(QStringLiteral("languagePickerTitle")));
        QTRY_COMPARE(textOf(app.find(QStringLiteral("loginLanguageLabel"))), QStringLiteral("Shqip"));
    }

    // The language in force again: stored again, nothing else changes.
    void choosingTheCurrentLanguageStoresItAgain()
    {
        AppHarness &app = openPicker(QStringLiteral("el"));
        // The stored value is the same before and after, so it cannot show a second write. The log
        // of calls can, once the earlier entries are gone.
        app.store().calls.clear();
        QVERIFY(app.click(QStringLiteral("languageRow_el")));
        QTRY_VERIFY(app.store().calls.contains(QStringLiteral("write qv_brands_locale")));
        QCOMPARE(app.store().entries.value(qv::storageKeys::locale), QStringLiteral("el"));
        QCOMPARE(app.container().read(qv::appLocaleProvider), QStringLiteral("el"));
    }

    void dismissingChoosesNothing()
    {
        AppHarness &app = openPicker(QStringLiteral("el"));
        app.store().calls.clear();
        app.pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("languagePickerTitle")));
        // An absence cannot be waited for, so a late write gets 100 ms to appear before the log is
        // checked.
        QTest::qWait(100);
        QVERIFY(!app.store().calls.contains(QStringLiteral("write qv_brands_locale")));
        QCOMPARE(app.container().read(qv::appLocaleProvider), QStringLiteral("el"));
    }

    // Opened without a context (as the settings screen will), the picker
    // opens over its holder's parent and reports when it is done; with
    // nothing to open over it reports at once instead of never.
    void openedWithoutAContext_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<bool>("choose");
        QTest::newRow("a language chosen") << true << true;
        QTest::newRow("dismissed") << true << false;
        QTest::newRow("nothing to open over") << false << false;
    }
    void openedWithoutAContext()
    {
        QFETCH(bool, withParent);
        QFETCH(bool, choose);
        m_app = std::make_unique<AppHarness>();
        AppHarness &app = *m_app;
        QVERIFY(app.start());
        QVERIFY(app.waitForRoute(QStringLiteral("/login")));
        // The holder is made in the app's own engine. As a local it is destroyed when the test
        // returns, before cleanup takes the engine away.
        QQmlComponent component(app.view().engine());
        component.setData("import Quilvane\nLanguagePicker {}", QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        if (withParent)
            qobject_cast<QQuickItem *>(holder.get())->setParentItem(app.find(QStringLiteral("loginScreen")));
        // The holder's type exists only in QML, so the signal is named by its text. The spy is in
        // place before the call, so a report made during the call counts as well.
        QSignalSpy done(holder.get(), SIGNAL(done(QVariant)));

        QVariant sheet;
        // The null variant stands for the missing context.
        QVERIFY(QMetaObject::invokeMethod(holder.get(), "showLanguagePicker", Q_RETURN_ARG(QVariant, sheet),
                                          Q_ARG(QVariant, QVariant())));
        if (!withParent) {
            QVERIFY(sheet.isNull() || !sheet.value<QObject *>());
            QTRY_COMPARE(done.size(), 1);
            QVERIFY(done.first().first().isNull() || !done.first().first().isValid());
            return;
        }
        QVERIFY(app.waitFor(QStringLiteral("languagePickerTitle")));
        QTest::qWait(350); // the sheet's rise
        if (choose)
            QVERIFY(app.click(QStringLiteral("languageRow_el")));
        else
            app.pressKey(Qt::Key_Escape);
        QTRY_COMPARE(done.size(), 1);
        if (choose) {
            QCOMPARE(done.first().first().toString(), QStringLiteral("el"));
            QCOMPARE(app.store().entries.value(qv::storageKeys::locale), QStringLiteral("el"));
        } else {
            QVERIFY(done.first().first().isNull() || !done.first().first().isValid());
        }
        QTRY_VERIFY(!app.find(QStringLiteral("languagePickerTitle")));
    }

    // A store that cannot write: the language is in force for this run and nothing escapes.
    void failedStoreKeepsTheLanguageForTheRun()
    {
        AppHarness &app = openPicker(QStringLiteral("en"));
        // Writes start to fail only once the picker is open, so the set-up runs as usual.
        app.store().failing = true;
        QVERIFY(app.click(QStringLiteral("languageRow_el")));
        QTRY_COMPARE(app.container().read(qv::appLocaleProvider), QStringLiteral("el"));
        QTRY_VERIFY(!app.find(QStringLiteral("languagePickerTitle")));
        // The user learns that the choice was not kept.
        QTRY_VERIFY(app.visibleTexts().contains(QStringLiteral("Κάτι πήγε στραβά. Δοκιμάστε ξανά.")));
        // Writes work again before cleanup sets the language back to English.
        app.store().failing = false;
    }
};

QV_TEST_MAIN(LanguagePickerTest)
#include "tst_language_picker.moc"
