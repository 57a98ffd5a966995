#include "app.h"

#include "core/l10n/app_locale_notifier.h"
#include "core/l10n/translation_service.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/screen/screen_context.h"
#include "core/state/provider_container.h"
#include "core/theme/app_typography.h"
#include "core/theme/appearance_controller.h"
#include "core/utils/log_categories.h"
#include "core/widgets/brand_mark_images.h"
#include "features/auth/application/session_routes.h"
#include "features/auth/data/auth_providers.h"
#include "core/screen/pending_changes.h"
#include "features/auth/data/session_cache.h"
#include "features/notifications/data/notification_providers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QCoro/QCoroQml>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace qv {

void PushServiceOptions::currentPlatform()
{
    throw std::logic_error("Unsupported operation: PushServiceOptions have not been configured for Linux");
}

namespace {
// The push back end would be initialised with the platform's options; there
// are none here, so the attempt fails once and start-up goes on without push.
void tryInitialisePush()
{
    // Once per process: nothing retries it, and a second start-up of the
    // library in the same process (tests, tools) writes no second line.
    static bool attempted = false;
    if (attempted)
        return;
    attempted = true;
    try {
        PushServiceOptions::currentPlatform();
    } catch (const std::exception &error) {
        qCInfo(lcApp).noquote() << "Push initialisation skipped:" << error.what();
    }
}
// The container this file made for the app, until released.
QPointer<state::Container> &ownedContainer()
{
    static QPointer<state::Container> container;
    return container;
}

// The application's one container; it lives until the host releases it (or,
// failing that, as long as the application object).
state::Container &appContainer()
{
    if (!ownedContainer())
        ownedContainer() = new state::Container(QCoreApplication::instance());
    return *ownedContainer();
}

// Changes waiting in an undo window are sent before the process ends, for at
// most four seconds.
QCoro::Task<void> flushPendingChanges(QEventLoop *loop, bool *done)
{
    co_await PendingChanges::flushAll(std::chrono::seconds(4));
    *done = true;
    loop->quit();
}

void flushPendingChangesBeforeQuit()
{
    QEventLoop loop;
    bool done = false;
    flushPendingChanges(&loop, &done);
    if (!done)
        loop.exec();
}

QList<QThread *> &warmUpThreads()
{
    static QList<QThread *> threads;
    return threads;
}

// Everything a screen needs from the engine; the fonts only when asked, since
// the root view's first frame (the splash) does without them.
void prepareEngineFor(QQmlEngine &engine, state::Container *container, routing::Router *router, bool withFonts)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // qsTr bindings follow a language switch.
    Translations::instance().registerEngine(&engine);
    // The Basic style and the live dark flag / text scale (theme and text
    // size follow the container's appearance choice when there is one).
    theme::installTheme(engine, container);
    if (withFonts)
        theme::AppTypography::loadFonts();
    BrandMarkImages::install(engine);
    if (container && router)
        ScreenContext::install(engine, container, router);
    // QML awaits the router's pushForResult through QCoro's task type.
    static const bool qcoroTypes = [] {
        QCoro::Qml::registerTypes();
        return true;
    }();
    Q_UNUSED(qcoroTypes);
}
// Hands the start-up root (StartupRoot.qml) over to the root view once the
// splash is on screen (queued: the swap may come from the render thread, and
// the frame is over first). A window that draws nothing for a while (not
// shown yet, minimised) gets it all the same.
void buildContentAfterFirstFrame(QQuickView &view)
{
    QObject *start = view.rootObject();
    auto buildContent = [start = QPointer<QObject>(start)] {
        if (!start || start->property("contentWanted").toBool())
            return;
        theme::AppTypography::loadFonts();
        // In a turn of its own, so that the session's restore (keyring
        // replies, requests), waiting since before the first frame, moves on
        // in between.
        QMetaObject::invokeMethod(
            start,
            [start] {
                if (start)
                    start->setProperty("contentWanted", true);
            },
            Qt::QueuedConnection);
    };
    auto afterFirstFrame = std::make_shared<QMetaObject::Connection>();
    *afterFirstFrame = QObject::connect(
        &view, &QQuickWindow::frameSwapped, start,
        [afterFirstFrame, buildContent] {
            QObject::disconnect(*afterFirstFrame);
            buildContent();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(1000, start, buildContent);
}
} // namespace

QCoro::Task<void> prepareStartUp()
{
    // Date formatting comes from QLocale's built-in CLDR data: nothing to load.
    tryInitialisePush();
    co_return;
}

void prepareEngine(QQmlEngine &engine) { prepareEngineFor(engine, nullptr, nullptr, true); }

void prepareEngine(QQmlEngine &engine, state::Container &container, routing::Router &router)
{
    prepareEngineFor(engine, &container, &router, true);
}

state::Subscription connectRootView(state::Container &container, routing::Router &router)
{
    // The guard follows the session from the first frame to the end of the run.
    container.read(sessionCacheGuardProvider);
    // Sign-in and sign-out keep the push registration in step (inert without a push back end).
    installPushSync(container);
    // The language holder starts in English and reads the stored choice; its
    // state is the language of the whole interface.
    followAppLocale(container);
    // The router re-runs its redirect on every new session value.
    return followSessionInRouter(router, container);
}

state::Container *madeAppContainer() { return ownedContainer(); }

void releaseAppContainer()
{
    state::Container *container = ownedContainer();
    delete container; // null when none was made, or it went already
}

void showRootView(QQuickView &view)
{
    // The title for task switching, the same in every language.
    QGuiApplication::setApplicationDisplayName(applicationTitle);
    // The container and the router exist before the first frame and live for the run.
    static state::Subscription rootLinks;
    rootLinks = connectRootView(appContainer(), routing::appRouter());
    static const bool flushOnQuit = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &flushPendingChangesBeforeQuit);
        return true;
    }();
    Q_UNUSED(flushOnQuit);
    prepareEngineFor(*view.engine(), &appContainer(), &routing::appRouter(), false);
    // Ctrl+Q (Qt.quit() in QML) ends the run; queued, so the key press is over first.
    QObject::connect(view.engine(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/Quilvane/StartupRoot.qml")));
    if (view.rootObject()) {
        buildContentAfterFirstFrame(view);
        return;
    }
    // Loaded asynchronously after all: the hand-over follows once it is there.
    auto loaded = std::make_shared<QMetaObject::Connection>();
    *loaded = QObject::connect(&view, &QQuickView::statusChanged, &view, [&view, loaded] {
        if (!view.rootObject())
            return;
        QObject::disconnect(*loaded);
        buildContentAfterFirstFrame(view);
    });
}

void startWarmUps()
{
    QList<QThread *> &threads = warmUpThreads();
    if (!threads.isEmpty())
        return;
    // The TLS plug-in, OpenSSL and its set-up: loaded once per process, under
    // Qt's own lock, whichever thread asks first.
    threads << QThread::create([] { QSslSocket::supportsSsl(); });
    threads.last()->setObjectName(QStringLiteral("TLS warm-up"));
    // The root view waits for these (AppTypography::loadFonts) if they are
    // not in yet when it is built.
    threads << QThread::create([] { theme::AppTypography::loadFonts(); });
    threads.last()->setObjectName(QStringLiteral("Font warm-up"));
    // The splash's brand mark, wanted by the first frame.
    threads << QThread::create([] { BrandMarkImages::prepare(); });
    threads.last()->setObjectName(QStringLiteral("Image warm-up"));
    for (QThread *thread : std::as_const(threads))
        thread->start();
}

void finishWarmUps()
{
    QList<QThread *> &threads = warmUpThreads();
    for (QThread *thread : std::as_const(threads)) {
        thread->wait();
        delete thread;
    }
    threads.clear();
}

} // namespace qv
