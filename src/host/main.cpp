// Process entry of Quilvane Orv.
#include "main.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

Q_IMPORT_QML_PLUGIN(QuilvanePlugin)

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("quilvane-orv"));
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.quilvane.Orv"));

    QQuickView view;
    view.setTitle(QStringLiteral("Quilvane Orv"));
    view.setMinimumSize(QSize(960, 640));
    view.resize(1280, 800);
    view.show();

    qv::appMain(view);
    return app.exec();
}
