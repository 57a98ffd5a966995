// Cold start of quilvane-orv to its first frame, and its resident memory at
// that moment, against a bare Qt Quick window, in the same run.
//
// Each start gets a fresh private profile (HOME and XDG folders in a
// temporary directory) and no session bus, so nothing of the user's is read
// or written. The first frame is found through Qt's own render-loop timing
// log (qt.scenegraph.time.renderloop), which both programs write when asked
// by QT_LOGGING_RULES; neither program needs a hook of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Sample {
    double firstFrameMs = 0;
    double residentMiB = 0;
};

std::optional<double> residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    return std::nullopt;
}

std::optional<Sample> startOnce(const QString &program, int timeoutMs)
{
    QTemporaryDir profile;
    if (!profile.isValid())
        return std::nullopt;
    const QString home = profile.path();
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/run"})
        QDir().mkpath(home + QLatin1String(sub));
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const bool hasDisplay = env.contains(QStringLiteral("WAYLAND_DISPLAY")) || env.contains(QStringLiteral("DISPLAY"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !hasDisplay)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen") && !env.contains(QStringLiteral("QT_QUICK_BACKEND")))
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;qt.scenegraph.time.renderloop.debug=true"));
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(timeoutMs))
        return std::nullopt;

    QByteArray log;
    std::optional<Sample> sample;
    while (!sample && clock.elapsed() < timeoutMs && process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        log += process.readAllStandardError();
        if (log.contains("Frame rendered")) {
            const double ms = clock.nsecsElapsed() / 1e6;
            if (const auto rss = residentMiB(process.processId()))
                sample = Sample{ms, *rss};
        }
    }
    process.kill();
    process.waitForFinished(2000);
    if (!sample)
        std::fprintf(stderr, "no first frame from %s; its log:\n%s\n", qPrintable(program), log.constData());
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    QString appProgram = QStringLiteral(QV_BENCH_APP);
    QString bareProgram = QStringLiteral(QV_BENCH_BARE);
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--app"))
            appProgram = args[i + 1];
        else if (args[i] == QLatin1String("--bare"))
            bareProgram = args[i + 1];
    }

    // One untimed start of each warms the file cache, so every timed start
    // sees the same disk state.
    startOnce(appProgram, 20000);
    startOnce(bareProgram, 20000);

    std::vector<double> appMs, appMiB, bareMs, bareMiB;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so drift in machine load hits both alike.
        const auto a = startOnce(appProgram, 20000);
        const auto b = startOnce(bareProgram, 20000);
        if (!a || !b)
            return 1;
        appMs.push_back(a->firstFrameMs);
        appMiB.push_back(a->residentMiB);
        bareMs.push_back(b->firstFrameMs);
        bareMiB.push_back(b->residentMiB);
    }

    const double target = 1.5;
    const double timeRatio = median(appMs) / median(bareMs);
    const double memoryRatio = median(appMiB) / median(bareMiB);
    std::printf("start-up to first frame, median of %d runs (min .. max)\n", runs);
    std::printf("  %-22s %8.1f ms (%6.1f .. %6.1f)   RSS %6.1f MiB (%5.1f .. %5.1f)\n", "quilvane-orv", median(appMs),
                *std::min_element(appMs.begin(), appMs.end()), *std::max_element(appMs.begin(), appMs.end()),
                median(appMiB), *std::min_element(appMiB.begin(), appMiB.end()), *std::max_element(appMiB.begin(), appMiB.end()));
    std::printf("  %-22s %8.1f ms (%6.1f .. %6.1f)   RSS %6.1f MiB (%5.1f .. %5.1f)\n", "bare Qt Quick window", median(bareMs),
                *std::min_element(bareMs.begin(), bareMs.end()), *std::max_element(bareMs.begin(), bareMs.end()),
                median(bareMiB), *std::min_element(bareMiB.begin(), bareMiB.end()), *std::max_element(bareMiB.begin(), bareMiB.end()));
    std::printf("  time ratio   %.2fx (target <= %.1fx: %s)\n", timeRatio, target, timeRatio <= target ? "met" : "NOT met");
    std::printf("  memory ratio %.2fx (target <= %.1fx: %s)\n", memoryRatio, target, memoryRatio <= target ? "met" : "NOT met");
    return 0;
}
