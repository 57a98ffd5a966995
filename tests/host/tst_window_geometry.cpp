/*
 * Checks where the main window opens: first the two pure functions that choose a frame, then a
 * real MainWindow that uses them. initialWindowGeometry() computes a frame from the screen's free
 * area, and usableSavedFrame() decides whether a remembered one may be used again. The window
 * tests join the two through a settings file, which one window writes and the next one reads. A
 * remembered frame that cannot be used must lead back to the computed one.
 */
#include "test_main.h"
#include "main_window.h"
#include "window_geometry.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using namespace qv::host;

class WindowGeometryTest : public QObject {
    Q_OBJECT
private slots:
    // The rows pin one rule: 90 % of the free area, rounded down, at most 1400x900 and at least
    // 960x640, centred in that area. For the offset area, 775 high from y = 25, the height is 697
    // and the top is 25 + (775 - 697) / 2 = 64. The frame without a screen equals that of a
    // 1440x900 area at the origin.
    void firstFrame_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("hasScreen");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1920x1080 is capped at 1400x900, centred")
            << QRect(0, 0, 1920, 1080) << true << QRect(260, 90, 1400, 900);
        QTest::newRow("1280x800 gives 1152x720") << QRect(0, 0, 1280, 800) << true << QRect(64, 40, 1152, 720);
        QTest::newRow("no screen: 1296x810 at (72,45)") << QRect() << false << QRect(72, 45, 1296, 810);
        QTest::newRow("an empty screen counts as none") << QRect(0, 0, 0, 0) << true << QRect(72, 45, 1296, 810);
        QTest::newRow("centred in an offset area") << QRect(1920, 25, 1280, 775) << true << QRect(1984, 64, 1152, 697);
        // 0.9 × 1366 = 1229.4: whole pixels, never above 90 %.
        QTest::newRow("fractional 90 % rounds down") << QRect(0, 0, 1366, 768) << true << QRect(68, 38, 1229, 691);
        // 90 % of 1000 × 700 is below the minimum: the minimum wins, centred.
        QTest::newRow("small screen gets the minimum") << QRect(0, 0, 1000, 700) << true << QRect(20, 30, 960, 640);
        QTest::newRow("tiny screen overhangs evenly") << QRect(0, 0, 800, 600) << true << QRect(-80, -20, 960, 640);
    }
    void firstFrame()
    {
        QFETCH(QRect, available);
        QFETCH(bool, hasScreen);
        QFETCH(QRect, expected);
        QCOMPARE(initialWindowGeometry(available, hasScreen), expected);
    }

    // The rows are judged against the two screens set up in savedFrame(), which span x from 0 to
    // 4479. The frame that is partly off still shows 880x540 pixels on the second screen, while
    // the sliver shows 10 columns. 959 and 639 are each one pixel below the minimum.
    void savedFrame_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("usable");
        QTest::newRow("on the first screen") << QRect(100, 100, 1200, 800) << true;
        QTest::newRow("on the second screen") << QRect(2000, 100, 1000, 700) << true;
        QTest::newRow("partly off, still grabbable") << QRect(1800, 900, 1000, 700) << true;
        QTest::newRow("exactly the minimum") << QRect(0, 0, 960, 640) << true;
        QTest::newRow("on a monitor that is gone") << QRect(5000, 100, 1200, 800) << false;
        QTest::newRow("above every screen") << QRect(100, -2000, 1200, 800) << false;
        QTest::newRow("only a sliver left on screen") << QRect(-1190, 100, 1200, 800) << false;
        QTest::newRow("narrower than the minimum") << QRect(100, 100, 959, 800) << false;
        QTest::newRow("lower than the minimum") << QRect(100, 100, 1200, 639) << false;
        QTest::newRow("empty") << QRect() << false;
        // The corners are swapped, which gives a width of 100 - 500 + 1 = -399.
        QTest::newRow("negative size") << QRect(QPoint(500, 500), QPoint(100, 100)) << false;
    }
    void savedFrame()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, usable);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
        const auto result = usableSavedFrame(saved, screens);
        // A frame is either taken exactly as saved or dropped; it is never moved or shrunk to fit.
        QCOMPARE(result.has_value(), usable);
        if (usable)
            QCOMPARE(*result, saved);
    }

    void noScreensKeepsNothing() { QVERIFY(!usableSavedFrame(QRect(0, 0, 1200, 800), {}).has_value()); }

    // The window itself: title, minimum, computed frame, then the frame of
    // the previous run.
    void windowRemembersItsFrameAcrossRuns()
    {
        QTemporaryDir dir;
        const QString stateFile = dir.filePath(QStringLiteral("window-state.ini"));
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect computed = initialWindowGeometry(screen->availableGeometry(), true);
        const QRect area = screen->availableGeometry();
        // Large enough for the minimum of 960x640 and offset from the area's corner, so it counts
        // as usable when it is read back.
        const QRect moved(area.x() + 10, area.y() + 20, 1000, 700);
        {
            MainWindow first(stateFile);
            QCOMPARE(first.title(), QStringLiteral("Quilvane Orv"));
            QCOMPARE(first.minimumSize(), QSize(960, 640));
            QCOMPARE(first.geometry(), computed);
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.setGeometry(moved);
            // The platform may report the new geometry later, so the check retries. Closing before
            // it has arrived could save the old frame.
            QTRY_COMPARE(first.geometry(), moved);
            first.close();
        }
        QSettings written(stateFile, QSettings::IniFormat);
        // Pins the group and key names in the file. Frames saved by earlier runs are found under
        // them, so renaming them would lose those frames.
        QCOMPARE(written.value(QStringLiteral("QuilvaneOrvMain/width")).toInt(), 1000);
        MainWindow second(stateFile);
        QCOMPARE(second.geometry(), moved);
    }

    // Each row spoils one value and leaves the others good. The values are text so that "left" can
    // be written; if it were quietly read as 0, the frame would look usable and the fallback would
    // not happen.
    void unusableSavedFrameFallsBackToComputed_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("width");
        QTest::newRow("off every screen") << QStringLiteral("100000") << QStringLiteral("1000");
        QTest::newRow("below the minimum") << QStringLiteral("0") << QStringLiteral("500");
        QTest::newRow("not a number") << QStringLiteral("left") << QStringLiteral("1000");
    }
    void unusableSavedFrameFallsBackToComputed()
    {
        QFETCH(QString, x);
        QFETCH(QString, width);
        QTemporaryDir dir;
        const QString stateFile = dir.filePath(QStringLiteral("window-state.ini"));
        {
            // The inner scope ends before the window is built, because QSettings writes its
            // changes to the file at the latest in its destructor.
            QSettings settings(stateFile, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("QuilvaneOrvMain"));
            settings.setValue(QStringLiteral("x"), x);
            settings.setValue(QStringLiteral("y"), QStringLiteral("0"));
            settings.setValue(QStringLiteral("width"), width);
            settings.setValue(QStringLiteral("height"), QStringLiteral("700"));
        }
        MainWindow window(stateFile);
        QCOMPARE(window.geometry(), initialWindowGeometry(QGuiApplication::primaryScreen()->availableGeometry(), true));
    }
};

QV_TEST_MAIN(WindowGeometryTest)
#include "tst_window_geometry.moc"
