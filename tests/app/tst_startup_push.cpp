// Start-up's one push attempt: it fails on the desktop, writes exactly one
// line with the error's text (information of the start-up's area, not a
// warning: on the desktop this is the expected way), and start-up goes on.
#include "test_main.h"

#include "app.h"
#include "await.h"

#include <QQuickView>

namespace {
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Level and area lead the text, so one filter finds the line with them.
    captured << QStringLiteral("%1 %2: %3").arg(int(type)).arg(QString::fromUtf8(context.category), message);
    if (previous)
        previous(type, context, message);
}
} // namespace

class StartupPushTest : public QObject {
    Q_OBJECT
private slots:
    void pushSkippedLineIsWrittenOnce()
    {
        previous = qInstallMessageHandler(capture);
        qv::test::await(qv::prepareStartUp());
        qv::test::await(qv::prepareStartUp());
        qInstallMessageHandler(previous);

        const QStringList lines = captured.filter(QStringLiteral("Push initialisation skipped"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().contains(QLatin1String("have not been configured for Linux")),
                 qPrintable(lines.constFirst()));
        QVERIFY2(lines.constFirst().startsWith(QStringLiteral("%1 qv.app: ").arg(int(QtInfoMsg))),
                 qPrintable(lines.constFirst()));
    }

    void currentPlatformAlwaysThrows()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, qv::PushServiceOptions::currentPlatform());
    }
};

QV_TEST_MAIN(StartupPushTest)
#include "tst_startup_push.moc"
