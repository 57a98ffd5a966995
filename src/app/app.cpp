#include "app.h"

#include "core/l10n/app_locale_notifier.h"
#include "core/l10n/translation_service.h"
#include "core/routing/app_routes.h"
#include "core/routing/router.h"
#include "core/theme/appearance_controller.h"

#include <QCoreApplication>
#include <QCoro/QCoroQml>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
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
    try {
        PushServiceOptions::currentPlatform();
    } catch (const std::exception &error) {
        qDebug().noquote() << "Push initialisation skipped:" << error.what();
    }
}
} // namespace

QCoro::Task<void> prepareStartUp()
{
    // Date formatting comes from QLocale's built-in CLDR data: nothing to load.
    tryInitialisePush();
    co_return;
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // qsTr bindings follow a language switch.
    Translations::instance().registerEngine(&engine);
    // Fonts, the Basic style and the live dark flag / text scale.
    theme::installTheme(engine);
    // QML awaits the router's pushForResult through QCoro's task type.
    static const bool qcoroTypes = [] {
        QCoro::Qml::registerTypes();
        return true;
    }();
    Q_UNUSED(qcoroTypes);
}

void showRootView(QQuickView &view)
{
    // The title for task switching, the same in every language.
    QGuiApplication::setApplicationDisplayName(applicationTitle);
    // The router exists before the first frame and lives for the run.
    routing::appRouter();
    prepareEngine(*view.engine());
    // The language holder starts in English and reads the stored choice; its
    // state is the language of the whole interface.
    appLocaleNotifier();
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/Quilvane/QuilvaneBrandsApp.qml")));
}

} // namespace qv
