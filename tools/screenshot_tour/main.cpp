// qv-shots: renders every scene of scenes.cpp offscreen, in the light and the
// dark theme and in English, Greek and Albanian, to
//   <out>/<scene>-<light|dark>-<en|el|sq>.png
// Options: --out DIR (default "shots"), --only PATTERN (a wildcard on the
// scene name), --list, --motion (animate as usual instead of showing the
// motion views' end states).
// Application scenes run the real root view against the fake service of the
// tests, with an in-memory secure store; the run's data and cache folders are
// a temporary folder, so the user's own files are never touched.

#include "scenes.h"

#include "app_harness.h"
#include "fake_secure_store.h"

#include "app.h"
#include "core/api/token_storage.h"
#include "core/cache/disk_cache.h"
#include "core/l10n/translation_service.h"
#include "core/theme/app_colors.h"
#include "core/theme/appearance_controller.h"
#include "core/theme/desktop_settings.h"
#include "core/widgets/snack_host.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

namespace {

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool render(const qv::shots::Scene &scene, bool dark, const QString &language, const QString &file, QString *error)
{
    qv::Translations::instance().setLanguage(language);
    SnackHost::instance()->clear();

    QQmlEngine engine;
    qv::prepareEngine(engine);
    qv::theme::AppColors::setDark(dark);
    qv::Translations::instance().registerEngine(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("shotLanguage"), language);
    if (scene.setup)
        scene.setup(engine);

    QQmlComponent component(&engine);
    if (scene.url.isEmpty())
        component.setData(scene.qml, QUrl(QStringLiteral("qrc:/shots/") + scene.name + QStringLiteral(".qml")));
    else
        component.loadUrl(scene.url);
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        *error = component.errorString();
        return false;
    }
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) {
        *error = QStringLiteral("the scene's root is not an Item");
        return false;
    }
    QQuickWindow window;
    window.setColor(qv::theme::AppColors::background());
    window.resize(scene.size);
    item->setParentItem(window.contentItem());
    item->setSize(scene.size);
    window.show();
    wait(scene.settleMs);
    // Scenes may ask for a longer settle (e.g. to catch an animation mid-way).
    if (const QVariant extra = item->property("settleMs"); extra.isValid())
        wait(extra.toInt());
    const QImage image = window.grabWindow();
    object.reset();
    if (image.isNull()) {
        *error = QStringLiteral("the window could not be grabbed");
        return false;
    }
    if (!image.save(file)) {
        *error = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

// An application scene: a fresh harness (service, store, container, router,
// root view) per picture, started in the shot's language and theme, with
// nothing on disk from an earlier scene (a stored summary would stand in for
// a loading state).
bool renderApp(const qv::shots::Scene &scene, bool dark, const QString &language, const QString &file, QString *error)
{
    qv::Translations::instance().setLanguage(language);
    SnackHost::instance()->clear();
    qv::DiskCache::clear();
    qv::theme::AppColors::setDark(dark);

    QImage image;
    {
        qv::test::AppHarness app;
        app.store().entries.insert(qv::storageKeys::locale, language);
        if (scene.prepare)
            scene.prepare(app, language);
        if (!app.start(scene.size)) {
            *error = QStringLiteral("the root view did not start");
            return false;
        }
        if (scene.show && !scene.show(app, error))
            return false;
        // The language and theme in force are the shot's, whatever the start did.
        qv::Translations::instance().setLanguage(language);
        qv::theme::AppColors::setDark(dark);
        wait(scene.settleMs);
        image = app.view().grabWindow();
    }
    // What the harness left queued (deferred deletions, a sheet's coroutine
    // resuming after its window went) runs now, not after the last scene.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wait(50);
    if (image.isNull()) {
        *error = QStringLiteral("the window could not be grabbed");
        return false;
    }
    if (!image.save(file)) {
        *error = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The run's own data, config and cache folders (the session cache is written there).
    QTemporaryDir home;
    if (home.isValid()) {
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(name, home.filePath(QString::fromLatin1(name)).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QString runtime = home.filePath(QStringLiteral("run"));
            if (QDir().mkpath(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        }
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the screenshot tour to PNG files."));
    parser.addHelpOption();
    QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("DIR"),
                                 QStringLiteral("shots"));
    QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only scenes matching this wildcard."),
                                  QStringLiteral("PATTERN"));
    QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the scenes and stop."));
    QCommandLineOption motionOption(QStringLiteral("motion"), QStringLiteral("Keep animations running."));
    parser.addOptions({outOption, onlyOption, listOption, motionOption});
    parser.process(app);

    QRegularExpression only;
    if (parser.isSet(onlyOption))
        only = QRegularExpression(QRegularExpression::wildcardToRegularExpression(parser.value(onlyOption)));

    QList<qv::shots::Scene> chosen;
    for (const auto &scene : qv::shots::scenes()) {
        if (!parser.isSet(onlyOption) || only.match(scene.name).hasMatch())
            chosen.append(scene);
    }
    if (parser.isSet(listOption)) {
        for (const auto &scene : chosen)
            std::printf("%s\n", qPrintable(scene.name));
        return 0;
    }
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "no scene matches\n");
        return 2;
    }

    // End states of the motion views make the shots repeatable.
    if (!parser.isSet(motionOption)) {
        qv::theme::DesktopSettings::instance()->applySetting(QStringLiteral("org.gnome.desktop.interface"),
                                                             QStringLiteral("enable-animations"), false);
    }

    // Between application scenes this store stands in for the system's secure
    // store. Each scene sets the theme of its shot itself.
    qv::test::FakeSecureStore processStore;
    processStore.install();
    qv::theme::AppearanceController::instance();

    const QDir out(parser.value(outOption));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.absolutePath()));
        return 1;
    }

    int failures = 0;
    for (const auto &scene : chosen) {
        for (const bool dark : {false, true}) {
            for (const QString &language : {QStringLiteral("en"), QStringLiteral("el"), QStringLiteral("sq")}) {
                const QString file = out.filePath(
                    QStringLiteral("%1-%2-%3.png")
                        .arg(scene.name, dark ? QStringLiteral("dark") : QStringLiteral("light"), language));
                QString error;
                bool done = false;
                if (scene.isApp()) {
                    done = renderApp(scene, dark, language, file, &error);
                    processStore.install();
                } else {
                    done = render(scene, dark, language, file, &error);
                }
                if (done) {
                    std::printf("%s\n", qPrintable(file));
                } else {
                    ++failures;
                    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
