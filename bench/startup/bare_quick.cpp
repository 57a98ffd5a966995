// The reference program: a bare Qt Quick window of the same size as the
// application's first frame, nothing else.
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bare/Bare.qml")));
    const QRect area = app.primaryScreen() ? app.primaryScreen()->availableGeometry() : QRect(0, 0, 1440, 900);
    view.resize(std::max(std::min(area.width() * 9 / 10, 1400), 960), std::max(std::min(area.height() * 9 / 10, 900), 640));
    view.show();
    return app.exec();
}
