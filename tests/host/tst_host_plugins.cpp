// Registration of the host's channels, the URL opener's scheme rule and the
// push stubs.
#include "test_main.h"

#include "await.h"
#include "core/platform/method_channel.h"
#include "plugins/host_plugins.h"
#include "plugins/url_opener_plugin.h"

using namespace qv::platform;
using qv::test::await;

namespace {
// Drives the host's plug-ins through MethodChannel calls, as a caller in the application would.
// Each test registers its plug-ins in the shared ChannelRegistry, then invokes a method by channel
// name; await runs the returned task to its end, and codeOf turns a thrown PlatformError into a
// code to compare. The URL opener is given a function in place of the desktop, so the tests see
// which URLs get through and nothing is really opened.
QString codeOf(QCoro::Task<QVariant> task)
{
    try {
        await(std::move(task));
    } catch (const PlatformError &error) {
        return error.code();
    }
    return QStringLiteral("no error");
}
} // namespace

class HostPluginsTest : public QObject {
    Q_OBJECT
private slots:
    // The registry outlives each test's local plug-ins, so it is emptied before every function and
    // every data row.
    void init() { ChannelRegistry::instance().clear(); }

    void channelsAreRegisteredInOrder()
    {
        qv::host::HostPlugins plugins(nullptr);
        plugins.registerAll();
        // List equality covers order and length, so a new channel must be added at its own
        // position. The same list stands in tst_host_program.cpp and has to change with it.
        const QStringList expected{channels::pushCoreConfiguration, channels::pushMessaging, channels::localNotifications,
                                   channels::secureStore,           channels::shareSheet,    channels::urlOpener};
        QCOMPARE(ChannelRegistry::instance().names(), expected);
    }

    void pushAnswersNotConfigured_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("method");
        QTest::newRow("core configuration") << channels::pushCoreConfiguration << QStringLiteral("initializeCore");
        QTest::newRow("token") << channels::pushMessaging << QStringLiteral("getToken");
        QTest::newRow("permission") << channels::pushMessaging << QStringLiteral("requestPermission");
    }
    void pushAnswersNotConfigured()
    {
        QFETCH(QString, channel);
        QFETCH(QString, method);
        qv::host::HostPlugins plugins(nullptr);
        plugins.registerAll();
        // The temporary channel lives until the whole comparison is done, so it is still there
        // while codeOf waits for the task.
        QCOMPARE(codeOf(MethodChannel(channel).invokeMethod(method)), PlatformError::notConfigured);
    }

    void urlOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://book.quilvane.app/s/lina?x=1") << true;
        QTest::newRow("http") << QStringLiteral("http://example.com/") << true;
        // QUrl lowers the scheme when it parses, so "HTTPS" meets the rule as "https".
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.com") << true;
        // mailto and tel addresses carry no host, so the need for a host applies to web addresses
        // only; see "https without host" below.
        QTest::newRow("mailto") << QStringLiteral("mailto:hello@example.com") << true;
        QTest::newRow("tel") << QStringLiteral("tel:+302101234567") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("file with host") << QStringLiteral("file://host/etc/passwd") << false;
        QTest::newRow("data") << QStringLiteral("data:text/html,<b>x</b>") << false;
        QTest::newRow("qrc") << QStringLiteral("qrc:/Quilvane/QuilvaneBrandsApp.qml") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("custom handler") << QStringLiteral("steam://run/1") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.com/file") << false;
        QTest::newRow("https without host") << QStringLiteral("https:///path") << false;
        QTest::newRow("relative") << QStringLiteral("/integrations") << false;
        QTest::newRow("empty") << QString() << false;
        // An accepted scheme is not enough by itself: there must be something after it.
        QTest::newRow("empty mailto") << QStringLiteral("mailto:") << false;
    }
    void urlOpener()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        // Declared before the plug-in because the lambda keeps a reference to it.
        QList<QUrl> handed;
        qv::host::UrlOpenerPlugin plugin([&handed](const QUrl &u) {
            handed << u;
            return true;
        });
        plugin.registerChannel();
        for (const QString &mode : {urlOpenerMethods::modeExternal, urlOpenerMethods::modeDefault}) {
            QVariantMap arguments;
            arguments.insert(QStringLiteral("url"), url);
            arguments.insert(QStringLiteral("mode"), mode);
            const QVariant result = await(MethodChannel(channels::urlOpener).invokeMethod(urlOpenerMethods::open, arguments));
            // An invalid QVariant also turns into false, so without this check a missing answer
            // would pass for a refusal.
            QCOMPARE(result.typeId(), QMetaType::Bool);
            QCOMPARE(result.toBool(), opened);
        }
        // One hand-over for each of the two modes, or none: a refused URL must not reach the
        // desktop function at all.
        QCOMPARE(handed.size(), opened ? 2 : 0);
    }

    // The URL is one the rule accepts, so the false here is the desktop function's. The call
    // leaves out the mode, which shows that it is optional.
    void urlOpenerPassesOnTheDesktopsAnswer()
    {
        qv::host::UrlOpenerPlugin plugin([](const QUrl &) { return false; });
        plugin.registerChannel();
        QVariantMap arguments;
        arguments.insert(QStringLiteral("url"), QStringLiteral("https://example.com"));
        QCOMPARE(await(MethodChannel(channels::urlOpener).invokeMethod(urlOpenerMethods::open, arguments)).toBool(), false);
    }

    // A well-formed call with an unacceptable URL is answered with false, as in the table above. A
    // call that is itself malformed ends in an error code instead.
    void urlOpenerRefusesBadCalls()
    {
        qv::host::UrlOpenerPlugin plugin([](const QUrl &) { return true; });
        plugin.registerChannel();
        MethodChannel channel(channels::urlOpener);
        QVariantMap numberUrl;
        // The number must be refused for its type, not converted to the text "42".
        numberUrl.insert(QStringLiteral("url"), 42);
        QCOMPARE(codeOf(channel.invokeMethod(urlOpenerMethods::open, numberUrl)), PlatformError::invalidArguments);
        QVariantMap badMode;
        badMode.insert(QStringLiteral("url"), QStringLiteral("https://example.com"));
        badMode.insert(QStringLiteral("mode"), QStringLiteral("inApp"));
        QCOMPARE(codeOf(channel.invokeMethod(urlOpenerMethods::open, badMode)), PlatformError::invalidArguments);
        // These arguments were just refused by open, yet here the answer is notImplemented, so the
        // method name is judged before the arguments.
        QCOMPARE(codeOf(channel.invokeMethod(QStringLiteral("canOpen"), badMode)), PlatformError::notImplemented);
    }
};

QV_TEST_MAIN(HostPluginsTest)
#include "tst_host_plugins.moc"
