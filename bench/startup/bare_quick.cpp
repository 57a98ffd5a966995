// The reference program: a bare Qt Quick window of the same size as the
// application's first frame, nothing else.
//
// With QV_STARTUP_PROBE set it reports its first swapped frame the way the
// application's probe does (src/host/startup_probe.h), then quits:
//   qv-probe first-frame - mono_ns=<CLOCK_MONOTONIC> rss_kb=<VmRSS> hwm_kb=<VmHWM>
#include <QFile>
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

QByteArray statusField(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').constFirst();
    return "0";
}

void reportFirstFrame(qint64 monoNs)
{
    QFile statusFile(QStringLiteral("/proc/self/status"));
    const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
    std::printf("qv-probe first-frame - mono_ns=%lld rss_kb=%s hwm_kb=%s\n", static_cast<long long>(monoNs),
                statusField(status, "VmRSS:").constData(), statusField(status, "VmHWM:").constData());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    if (qEnvironmentVariableIsSet("QV_STARTUP_PROBE")) {
        static std::atomic<bool> seen{false};
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &app,
            [] {
                if (seen.exchange(true))
                    return;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const qint64 at = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
                QMetaObject::invokeMethod(
                    qApp, [at] { reportFirstFrame(at); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/bare/Bare.qml")));
    const QRect area = app.primaryScreen() ? app.primaryScreen()->availableGeometry() : QRect(0, 0, 1440, 900);
    view.resize(std::max(std::min(area.width() * 9 / 10, 1400), 960), std::max(std::min(area.height() * 9 / 10, 900), 640));
    view.show();
    return app.exec();
}
