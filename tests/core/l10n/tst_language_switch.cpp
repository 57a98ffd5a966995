/*
 * Checks that a change of language reaches C++ texts, QML bindings and the default QLocale while
 * the program runs. The first two tests switch the shared Translations object directly; the last
 * goes through the language holder, from the stored choice to Translations and from there to QML,
 * and then back from QML to the store. Texts are held in two ways: DayHeaderController recomputes
 * its strings on languageChanged, and the QML snippet relies on its bindings. Because Translations
 * is one object for the whole process, each test begins by setting English.
 */
#include "test_main.h"

#include "await.h"
#include "fake_secure_store.h"

#include "app.h"
#include "core/api/token_storage.h"
#include "core/l10n/app_date_format.h"
#include "core/l10n/app_locale_notifier.h"
#include "core/l10n/app_locales.h"
#include "core/l10n/translation_service.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <memory>

using namespace qv;

namespace {

// How a controller keeps texts it makes in C++: recomputed on every switch.
class DayHeaderController : public QObject {
public:
    // The signal comes only with a switch, so the texts are filled once here by hand. Passing this
    // as the receiver ends the connection when the controller is destroyed.
    DayHeaderController()
    {
        connect(&Translations::instance(), &Translations::languageChanged, this, &DayHeaderController::retranslate);
        retranslate();
    }
    // These are plain copies of translated text; they stay in the old language until retranslate
    // runs again.
    QString label;
    QString title;
    QString heading;

private:
    void retranslate()
    {
        // The input is a fixed English label with a bullet. The function translates the day word
        // and changes the separator, so Greek gives "Αύριο · 10:30".
        label = mockRelativeDateLabel(QStringLiteral("Tomorrow • 10:30"));
        title = AppDateFormat::monthYear(QDate(2024, 1, 15));
        heading = QCoreApplication::translate("RelativeDateLabel", "Today");
    }
};

// The bindings follow a switch in different ways. "today" reads no property, so it changes only
// when the engine retranslates, while "own" and "month" read AppLocale.code and run again when it
// changes. JavaScript counts months from 0, so Date(2024, 0, 15) is the same January day as
// QDate(2024, 1, 15) above.
const char *const snippet = R"(
import QtQuick
import Quilvane
QtObject {
    property string today: qsTranslate("RelativeDateLabel", "Today")
    property string code: AppLocale.code
    property string own: AppLocale.nativeLabel(AppLocale.code)
    property string month: AppLocale.monthYear(new Date(2024, 0, 15), AppLocale.code)
    property int languages: AppLocale.languages.count
    function choose(code) { AppLocale.setLocale(code) }
}
)";

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    // The language outlives a test, and setting the one already in force sends no signal, so a
    // leftover "el" would make the first switch of the next test a no-op.
    void init() { Translations::instance().setLanguage(QStringLiteral("en")); }

    void switchingInstallsEveryAreaFileOfTheLanguage()
    {
        QSignalSpy changes(&Translations::instance(), &Translations::languageChanged);
        Translations::instance().setLanguage(QStringLiteral("el"));
        QCOMPARE(Translations::instance().language(), QStringLiteral("el"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(QCoreApplication::translate("RelativeDateLabel", "Today"), QStringLiteral("Σήμερα"));
        QCOMPARE(QCoreApplication::translate("AppLocalizations", "1 booking"), QStringLiteral("1 κράτηση"));
        // A switch also replaces the default QLocale, which code that formats through a plain
        // QLocale() depends on.
        QCOMPARE(QLocale().language(), QLocale::Greek);

        Translations::instance().setLanguage(QStringLiteral("sq"));
        QCOMPARE(QCoreApplication::translate("RelativeDateLabel", "Today"), QStringLiteral("Sot"));

        // The same language again changes nothing.
        Translations::instance().setLanguage(QStringLiteral("SQ"));
        // Two signals, for "el" and "sq". "SQ" counts as the language already in force, so case is
        // ignored here as well.
        QCOMPARE(changes.size(), 2);

        // English has no translators: the source text shows.
        Translations::instance().setLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("RelativeDateLabel", "Today"), QStringLiteral("Today"));
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void cppAndQmlTextsFollowASwitchWithoutRestart()
    {
        QQmlEngine engine;
        prepareEngine(engine);
        QQmlComponent component(&engine);
        // The snippet is compiled from memory; the URL only gives it a name for messages and a
        // base for relative paths.
        component.setData(snippet, QUrl(QStringLiteral("qrc:/test/Snippet.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Built while English is in force and never rebuilt, like the QML object, so Greek or
        // Albanian text in either can come only from the switch.
        DayHeaderController controller;

        QCOMPARE(object->property("today").toString(), QStringLiteral("Today"));
        QCOMPARE(object->property("code").toString(), QStringLiteral("en"));
        QCOMPARE(object->property("own").toString(), QStringLiteral("English"));
        QCOMPARE(object->property("month").toString(), QStringLiteral("January 2024"));
        QCOMPARE(object->property("languages").toInt(), 3);
        QCOMPARE(controller.label, QStringLiteral("Tomorrow · 10:30"));

        Translations::instance().setLanguage(QStringLiteral("el"));
        QCOMPARE(object->property("today").toString(), QStringLiteral("Σήμερα"));
        QCOMPARE(object->property("code").toString(), QStringLiteral("el"));
        QCOMPARE(object->property("own").toString(), QStringLiteral("Ελληνικά"));
        QCOMPARE(object->property("month").toString(), QStringLiteral("Ιανουάριος 2024"));
        QCOMPARE(controller.label, QStringLiteral("Αύριο · 10:30"));
        QCOMPARE(controller.title, QStringLiteral("Ιανουάριος 2024"));
        QCOMPARE(controller.heading, QStringLiteral("Σήμερα"));
        QCOMPARE(Translations::instance().table().bookingsAndCustomers(2, 1), QStringLiteral("2 κρατήσεις · 1 νέος πελάτης"));

        Translations::instance().setLanguage(QStringLiteral("sq"));
        QCOMPARE(object->property("today").toString(), QStringLiteral("Sot"));
        // Albanian month names are expected in lower case, also at the start of the title.
        QCOMPARE(object->property("month").toString(), QStringLiteral("janar 2024"));
        QCOMPARE(controller.label, QStringLiteral("Nesër · 10:30"));
        QCOMPARE(controller.heading, QStringLiteral("Sot"));
    }

    void theLanguageHolderDrivesTheWholeInterface()
    {
        qv::test::FakeSecureStore store;
        store.install();
        store.entries.insert(storageKeys::locale, QStringLiteral("el"));
        state::Container container;
        // This test asks nothing of the router itself; the prepareEngine overload used below takes
        // one. It is declared before the engine and so outlives it.
        routing::Router router(routing::appRouteTable(), routing::Router::SessionSource{});

        // The root view's wiring: the holder is created, reads the stored choice
        // and puts it in force.
        followAppLocale(container);
        QTRY_COMPARE(container.read(appLocaleProvider), QStringLiteral("el"));
        QCOMPARE(Translations::instance().language(), QStringLiteral("el"));

        // Created after Greek is in force, so the first check shows that bindings start in the
        // current language and not just that they follow a switch.
        QQmlEngine engine;
        prepareEngine(engine, container, router);
        QQmlComponent component(&engine);
        component.setData(snippet, QUrl(QStringLiteral("qrc:/test/Snippet.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("today").toString(), QStringLiteral("Σήμερα"));

        // Waits until the write has ended, which is why the checks below, the stored entry
        // included, can compare at once.
        qv::test::await(container.notifier(appLocaleProvider).setLocale(QStringLiteral("sq")));
        QCOMPARE(Translations::instance().language(), QStringLiteral("sq"));
        QCOMPARE(object->property("today").toString(), QStringLiteral("Sot"));
        QCOMPARE(object->property("code").toString(), QStringLiteral("sq"));
        QCOMPARE(store.entries.value(storageKeys::locale), QStringLiteral("sq"));

        // The picker's way in from QML.
        QMetaObject::invokeMethod(object.get(), "choose", Q_ARG(QVariant, QStringLiteral("en")));
        // QML gets nothing to wait on, so the store is polled. The entry is written after the
        // state is set, so once it reads "en" the remaining checks need no polling.
        QTRY_COMPARE(store.entries.value(storageKeys::locale), QStringLiteral("en"));
        QCOMPARE(container.read(appLocaleProvider), QStringLiteral("en"));
        QCOMPARE(object->property("today").toString(), QStringLiteral("Today"));
        QCOMPARE(object->property("code").toString(), QStringLiteral("en"));
    }
};

QV_TEST_MAIN(LanguageSwitchTest)
#include "tst_language_switch.moc"
