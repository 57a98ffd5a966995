#include "test_main.h"
#include "window_geometry.h"

using qv::host::initialWindowGeometry;

class WindowGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void firstFrame_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("hasScreen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("full hd is capped") << QRect(0, 0, 1920, 1080) << true << QRect(260, 90, 1400, 900);
        QTest::newRow("small laptop") << QRect(0, 0, 1280, 800) << true << QRect(64, 40, 1152, 720);
        QTest::newRow("no screen") << QRect() << false << QRect(72, 45, 1296, 810);
    }
    void firstFrame()
    {
        QFETCH(QRect, available);
        QFETCH(bool, hasScreen);
        QFETCH(QRect, expected);
        QCOMPARE(initialWindowGeometry(available, hasScreen), expected);
    }
};

QV_TEST_MAIN(WindowGeometryTest)
#include "tst_window_geometry.moc"
