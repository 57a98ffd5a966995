// Start-up of quilvane-orv against a bare Qt Quick window, in the same run:
//
//  1. restored session: the token and branch id are already in the keyring
//     when the app starts, so it goes /boot -> /home against the demo service;
//     measured to the first frame that shows /home (and to the frame where the
//     page transition has ended);
//  2. memory after visiting the five tabs, then every other screen, through
//     the router;
//  3. the earlier comparison: a fresh profile without a session bus (no
//     keyring, so the app ends on the sign-in screen), to its first frame.
//
// Why the real binary in a private D-Bus session with gnome-keyring, rather
// than the app's start-up in a child process with an in-memory secure store:
// the restore's reads from the Secret Service (D-Bus round trips to the
// keyring daemon, QtKeychain's jobs) are part of what a user waits for, and the
// binary, its plug-ins and its start order are exactly what ships. The keyring
// daemon is started once per benchmark, as a desktop session has it running
// before the app starts; the session is stored there by qv-bench-sign-in
// through the app's own sign-in code and secure-store channel.
//
// Times run from the moment this program starts the process (CLOCK_MONOTONIC
// just before QProcess::start) to the frame swap the probe reports
// (QV_STARTUP_PROBE, see src/host/startup_probe.h; the bare window reports its
// first frame the same way). Memory is read by the process itself at that
// frame from /proc/self/status (VmRSS, VmHWM).
//
// Run through with-keyring.sh automatically; a command, not a test.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One line of the probe: when (ms after the spawn) and memory (MiB).
struct Point {
    QString route;
    double ms = 0;
    double rssMiB = 0;
    double hwmMiB = 0;
};
using Points = QMultiMap<QString, Point>; // by event, in order

struct Profile {
    QString config, data, cache;
};

Profile makeProfile(const QString &root)
{
    const Profile p{root + QStringLiteral("/config"), root + QStringLiteral("/data"), root + QStringLiteral("/cache")};
    for (const QString &dir : {p.config, p.data, p.cache})
        QDir().mkpath(dir);
    return p;
}

QProcessEnvironment environment(const Profile &profile, bool sessionBus)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), profile.data);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), profile.cache);
    if (!sessionBus)
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const bool hasDisplay = env.contains(QStringLiteral("WAYLAND_DISPLAY")) || env.contains(QStringLiteral("DISPLAY"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !hasDisplay)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen")
        && !env.contains(QStringLiteral("QT_QUICK_BACKEND")))
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

std::optional<Point> parsePoint(const QByteArray &line, qint64 spawnNs, QString *event)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() < 6 || parts[0] != "qv-probe")
        return std::nullopt;
    QMap<QByteArray, qint64> fields;
    for (qsizetype i = 3; i < parts.size(); ++i) {
        const qsizetype eq = parts[i].indexOf('=');
        if (eq > 0)
            fields.insert(parts[i].left(eq), parts[i].mid(eq + 1).toLongLong());
    }
    *event = QString::fromLatin1(parts[1]);
    return Point{QString::fromUtf8(parts[2]), (fields.value("mono_ns") - spawnNs) / 1e6, fields.value("rss_kb") / 1024.0,
                 fields.value("hwm_kb") / 1024.0};
}

// The probe's walk through every screen; the ids are the demo service's
// first booking and first client (its seed numbers them from 5001 and 101).
const char *const everyScreen = "screens:/bookings/5001,/customers/101";

// Starts `program` with the probe in `mode` and collects its points.
std::optional<Points> runProbe(const QString &program, QProcessEnvironment env, const char *mode, const char *expectLast)
{
    env.insert(QStringLiteral("QV_STARTUP_PROBE"), QString::fromLatin1(mode));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 spawn = monotonicNs();
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return std::nullopt;
    QByteArray out;
    Points points;
    bool last = false;
    QElapsedTimer clock;
    clock.start();
    while (!last && clock.elapsed() < 40000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
        qsizetype nl;
        while ((nl = out.indexOf('\n')) >= 0) {
            const QByteArray line = out.left(nl);
            out.remove(0, nl + 1);
            QString event;
            if (const auto point = parsePoint(line, spawn, &event)) {
                points.insert(event, *point);
                last = last || event == QLatin1String(expectLast);
            }
        }
    }
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    if (!last) {
        std::fprintf(stderr, "%s (probe %s) did not report %s; its output:\n%s\n%s\n", qPrintable(program), mode, expectLast,
                     (out + process.readAllStandardOutput()).constData(), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return points;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Samples of one measured point over the rounds.
struct Series {
    std::vector<double> ms, rss, hwm;
    QString route;
    void add(const Point &p)
    {
        ms.push_back(p.ms);
        rss.push_back(p.rssMiB);
        hwm.push_back(p.hwmMiB);
        route = p.route;
    }
};

void printRow(const char *label, const Series &s, bool withTime = true)
{
    auto range = [](const std::vector<double> &v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    const auto [msLo, msHi] = range(s.ms);
    const auto [rssLo, rssHi] = range(s.rss);
    if (withTime)
        std::printf("  %-34s %8.1f ms (%6.1f .. %6.1f)", label, median(s.ms), msLo, msHi);
    else
        std::printf("  %-34s %29s", label, "");
    std::printf("   RSS %6.1f MiB (%5.1f .. %5.1f)   HWM %6.1f MiB\n", median(s.rss), rssLo, rssHi, median(s.hwm));
}

// The goals: the first frame within 1.5 times the bare window's, the first
// /home frame within 2.5 times (it waits for the keyring and two requests),
// memory after every screen within 2 times; a target of 0 prints no verdict.
void printRatio(const char *label, const Series &app, const Series &bare, double timeTarget, double memoryTarget)
{
    auto verdict = [](double ratio, double target) {
        return target <= 0 ? QString()
                           : QStringLiteral(" (target <= %1x: %2)")
                                 .arg(target, 0, 'f', 1)
                                 .arg(ratio <= target ? QStringLiteral("met") : QStringLiteral("NOT met"));
    };
    const double memory = median(app.rss) / median(bare.rss);
    std::printf("  %-34s", label);
    if (!app.ms.empty() && timeTarget >= 0) {
        const double time = median(app.ms) / median(bare.ms);
        std::printf(" time %.2fx%s  ", time, qPrintable(verdict(time, timeTarget)));
    }
    std::printf(" RSS %.2fx%s\n", memory, qPrintable(verdict(memory, memoryTarget)));
}

std::optional<QByteArray> waitForFile(const QString &path, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray text = f.readAll().trimmed();
            if (!text.isEmpty())
                return text;
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

// Re-runs this program inside a private D-Bus session with an unlocked,
// throw-away gnome-keyring (the tests' with-keyring.sh).
int runInKeyringSession(const QStringList &args)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QV_BENCH_IN_SESSION"), QStringLiteral("1"));
    QProcess inner;
    inner.setProcessEnvironment(env);
    inner.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList wrapped{home.path() + QStringLiteral("/home"), QCoreApplication::applicationFilePath()};
    wrapped += args.mid(1);
    inner.start(QStringLiteral(QV_BENCH_WITH_KEYRING), wrapped);
    if (!inner.waitForStarted(10000) || !inner.waitForFinished(-1))
        return 1;
    return inner.exitStatus() == QProcess::NormalExit ? inner.exitCode() : 1;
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
    if (!qEnvironmentVariableIsSet("QV_BENCH_IN_SESSION"))
        return runInKeyringSession(args);

    QTemporaryDir work;
    if (!work.isValid())
        return 1;

    // The demo service on loopback, as scripts/demo runs it.
    const QString state = work.filePath(QStringLiteral("service"));
    QDir().mkpath(state);
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(QStringLiteral(QV_BENCH_DEMO), {QStringLiteral("--state-dir"), state});
    const auto endpoint = waitForFile(state + QStringLiteral("/endpoint"), 20000);
    if (!endpoint) {
        std::fprintf(stderr, "the demo service did not start\n");
        return 1;
    }
    const QByteArray appKey = waitForFile(state + QStringLiteral("/app_key"), 1000).value_or(QByteArray());
    const QList<QByteArray> login = waitForFile(state + QStringLiteral("/login"), 1000).value_or(QByteArray()).split(' ');
    if (login.size() != 3) {
        std::fprintf(stderr, "the demo service wrote no login\n");
        return 1;
    }

    // A returning user's profile, kept for every restored start: settings,
    // and whatever the app caches between runs (filled by the warm-up start).
    const Profile user = makeProfile(work.filePath(QStringLiteral("user")));
    QDir().mkpath(user.config + QStringLiteral("/quilvane-orv"));
    {
        QFile ini(user.config + QStringLiteral("/quilvane-orv/settings.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return 1;
        ini.write("[service]\nhost=" + *endpoint + "\napp_key=" + appKey + "\nca_file=" + state.toUtf8() + "/ca.pem\n");
    }
    {
        QProcess signIn;
        signIn.setProcessEnvironment(environment(user, true));
        signIn.setProcessChannelMode(QProcess::ForwardedChannels);
        signIn.start(QStringLiteral(QV_BENCH_SIGN_IN), {QString::fromUtf8(login[0]), QString::fromUtf8(login[2])});
        if (!signIn.waitForFinished(30000) || signIn.exitStatus() != QProcess::NormalExit || signIn.exitCode() != 0) {
            std::fprintf(stderr, "signing in to the demo service failed\n");
            return 1;
        }
    }
    // A fresh profile for each start of the earlier comparison.
    int freshCount = 0;
    auto fresh = [&] { return makeProfile(work.filePath(QStringLiteral("fresh-%1").arg(++freshCount))); };

    // One untimed start of each warms the file cache and the app's own caches.
    runProbe(appProgram, environment(user, true), everyScreen, "idle");
    runProbe(bareProgram, environment(user, true), "first", "first-frame");
    runProbe(appProgram, environment(fresh(), false), "first", "first-frame");

    Series boot, home, settled, figures, lastTab, lastScreen, idle, bareBus, first, bare;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so drift in machine load hits both alike.
        const auto restored = runProbe(appProgram, environment(user, true), everyScreen, "idle");
        const auto reference = runProbe(bareProgram, environment(user, true), "first", "first-frame");
        const auto plain = runProbe(appProgram, environment(fresh(), false), "first", "first-frame");
        const auto plainReference = runProbe(bareProgram, environment(fresh(), false), "first", "first-frame");
        if (!restored || !reference || !plain || !plainReference)
            return 1;
        boot.add(restored->value(QStringLiteral("first-frame")));
        home.add(restored->value(QStringLiteral("home-frame")));
        settled.add(restored->value(QStringLiteral("home-settled")));
        figures.add(restored->value(QStringLiteral("home-figures")));
        lastTab.add(restored->value(QStringLiteral("tab"))); // the latest: "/more"
        lastScreen.add(restored->value(QStringLiteral("screen"))); // the latest in the route table
        idle.add(restored->value(QStringLiteral("idle")));
        bareBus.add(reference->value(QStringLiteral("first-frame")));
        first.add(plain->value(QStringLiteral("first-frame")));
        bare.add(plainReference->value(QStringLiteral("first-frame")));
    }

    std::printf("median of %d runs (min .. max); memory as the process read it at that frame\n\n", runs);
    std::printf("restored session, demo service, keyring in a private D-Bus session\n");
    printRow(qPrintable(QStringLiteral("app first frame (%1)").arg(boot.route)), boot);
    printRow("app first /home frame", home);
    printRow("app /home settled (transition over)", settled);
    printRow("app /home with the dashboard's figures", figures);
    printRow("bare Qt Quick window first frame", bareBus);
    printRatio("first frame : bare", boot, bareBus, 1.5, 0);
    printRatio("/home frame : bare", home, bareBus, 2.5, 0);
    printRatio("/home settled : bare", settled, bareBus, 0, 0);
    printRatio("/home figures : bare", figures, bareBus, 0, 0);
    std::printf("\nafter visiting the five tabs, then every other screen, through the router\n");
    printRow("app at the last tab's frame (/more)", lastTab, false);
    printRow(qPrintable(QStringLiteral("app at the last screen's (%1)").arg(lastScreen.route)), lastScreen, false);
    printRow("app 2 s later", idle, false);
    printRatio("after the tabs : bare", lastTab, bareBus, -1, 0);
    printRatio("after every screen : bare", lastScreen, bareBus, -1, 2.0);
    printRatio("2 s later : bare", idle, bareBus, -1, 2.0);
    std::printf("\nfresh profile, no session bus (the earlier comparison)\n");
    printRow(qPrintable(QStringLiteral("app first frame (%1)").arg(first.route)), first);
    printRow("bare Qt Quick window first frame", bare);
    printRatio("first frame : bare", first, bare, 1.5, 0);

    service.terminate();
    service.waitForFinished(5000);
    return 0;
}
