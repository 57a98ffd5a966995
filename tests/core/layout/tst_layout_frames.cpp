// The frames' widths, and WideFrame / ReadableWidth / ScreenClassX in a window.

#include "test_main.h"

#include "app.h"
#include "core/layout/layout_frames.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace l = qv::layout;

// Tests the width rules twice: as plain functions on numbers, and through the QML items in a real
// QQuickWindow, where the same numbers have to come out as geometry.
class LayoutFramesTest : public QObject {
    Q_OBJECT

private slots:
    void wideFrame_data()
    {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<qreal>("child");
        QTest::addColumn<qreal>("margin");
        QTest::newRow("899: no frame") << 899.0 << false << 899.0 << 0.0;
        // The frame starts at 900 inclusive, and the margin is half of what the child leaves: (900
        // - 860) / 2 = 20. The page is thus narrower at 900 than at 899, where it still fills the
        // screen.
        QTest::newRow("900: frame") << 900.0 << true << 860.0 << 20.0;
        QTest::newRow("1000: 860 and 70 each side") << 1000.0 << true << 860.0 << 70.0;
        QTest::newRow("phone") << 390.0 << false << 390.0 << 0.0;
        QTest::newRow("zero") << 0.0 << false << 0.0 << 0.0;
        // A width that makes no sense gives no frame and zero sizes, so a negative or undefined
        // number never reaches the layout.
        QTest::newRow("negative clamps") << -40.0 << false << 0.0 << 0.0;
        // NaN compares false with every number, so a simple clamp can let it through; this row
        // pins the result to 0.
        QTest::newRow("not a number") << qreal(std::nan("")) << false << 0.0 << 0.0;
    }
    void wideFrame()
    {
        QFETCH(qreal, screen);
        // QTEST takes the expected value from the column named in its second argument, so these
        // names must match those in wideFrame_data.
        QTEST(l::isWide(screen), "framed");
        QTEST(l::wideFrameChildWidth(screen), "child");
        QTEST(l::wideFrameMargin(screen), "margin");
    }

    void readableWidth_data()
    {
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qreal>("child");
        // The result is the smaller of the available width and 760, and at least 0.
        QTest::newRow("narrow space: all of it") << 500.0 << 500.0;
        QTest::newRow("exactly 760") << 760.0 << 760.0;
        QTest::newRow("wide space: 760") << 1400.0 << 760.0;
        QTest::newRow("negative clamps") << -1.0 << 0.0;
    }
    void readableWidth()
    {
        QFETCH(qreal, available);
        QTEST(l::readableChildWidth(available), "child");
    }

    void railBreakpoints()
    {
        // Widths are real numbers and are not rounded: 899.5 stays below the limit of 900.
        QVERIFY(!l::isWide(899.5));
        QVERIFY(!l::hasExtendedRail(1199));
        // The limit of 1200 is inclusive, like the one at 900.
        QVERIFY(l::hasExtendedRail(1200));
    }

    void framesInAWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<qreal>("screenX");
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<qreal>("listWidth");
        // The list lies in the framed screen, so its limit applies to the 860 left by the frame:
        // min(860, 760) = 760. In the 500 row there is neither frame nor limit, and both items are
        // 500 wide.
        QTest::newRow("1000") << 1000 << 70.0 << 860.0 << 760.0;
        QTest::newRow("900") << 900 << 20.0 << 860.0 << 760.0;
        QTest::newRow("899") << 899 << 0.0 << 899.0 << 760.0;
        QTest::newRow("500") << 500 << 0.0 << 500.0 << 500.0;
    }
    void framesInAWindow()
    {
        QFETCH(int, windowWidth);
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        // The aliases hand the inner items to C++ for measuring. "reported" reads the width from
        // ScreenClassX, so it can be compared with the window's own.
        component.setData(R"(
            import QtQuick
            import Quilvane
            Item {
                property alias screen: screen
                property alias list: list
                readonly property real reported: ScreenClassX.screenWidth
                WideFrame {
                    anchors.fill: parent
                    Item {
                        id: screen
                        ReadableWidth { anchors.fill: parent; Item { id: list } }
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/test/Frames.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        window.resize(windowWidth, 600);
        // Sets the visual parent only; the unique_ptr still owns the item. The window is declared
        // later and so is destroyed first.
        root->setParentItem(window.contentItem());
        // Nothing ties the root item to the window's size, so it is given the same size by hand.
        root->setSize(QSizeF(windowWidth, 600));

        QCOMPARE(root->property("reported").toReal(), qreal(windowWidth));
        auto *screen = root->property("screen").value<QQuickItem *>();
        auto *list = root->property("list").value<QQuickItem *>();
        QFETCH(qreal, screenWidth);
        // The width is polled in case the layout settles in a later pass of the event loop. The
        // checks after it read once and count on the layout being done.
        QTRY_COMPARE(screen->width(), screenWidth);
        // Mapped to the root, the screen's left edge is the margin of the frame: (1000 - 860) / 2
        // = 70 in the first row.
        QTEST(screen->mapToItem(root, QPointF(0, 0)).x(), "screenX");
        QCOMPARE(screen->height(), 600.0);
        QTEST(list->width(), "listWidth");
    }

    // The wheel over the empty sides of a framed screen scrolls the screen's
    // page (not a list inside it at that height); over the page it does what
    // it always did.
    void wheelOverTheSidesScrollsThePage_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("pageScrolls");
        // In a window 1000 wide the page runs from x 70 to 930, so 20 and 980 lie in the empty
        // sides.
        QTest::newRow("left side") << 20 << 50 << true;
        QTest::newRow("right side") << 980 << 50 << true;
        // The page starts at y 30 and the list at 150 within it, so the list covers 180 to 380 in
        // the window and 250 is level with it.
        QTest::newRow("side, beside a list in the page") << 20 << 250 << true;
        QTest::newRow("on the page") << 500 << 50 << true;
        // The bar covers y 0 to 30, so 10 is above the page and the wheel there must not move it.
        QTest::newRow("side, beside the bar above the page") << 20 << 10 << false;
    }
    void wheelOverTheSidesScrollsThePage()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, pageScrolls);
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        // Both Flickables have content taller than themselves, 3000 for the page and 2000 in a
        // height of 200 for the list, so either could scroll and the test can tell which one took
        // the wheel.
        component.setData(R"(
            import QtQuick
            import Quilvane
            WideFrame {
                property alias page: page
                property alias list: list
                Rectangle {
                    Rectangle { id: bar; width: parent.width; height: 30; color: "navy" }
                    Flickable {
                        id: page
                        anchors.fill: parent
                        anchors.topMargin: 30
                        contentHeight: 3000
                        Flickable {
                            id: list
                            y: 150
                            width: parent.width
                            height: 200
                            contentHeight: 2000
                        }
                    }
                }
            })",
                          QUrl(QStringLiteral("qrc:/test/FrameWheel.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *frame = qobject_cast<QQuickItem *>(object.get());
        auto *page = frame->property("page").value<QQuickItem *>();
        auto *list = frame->property("list").value<QQuickItem *>();
        QQuickWindow window;
        window.resize(1000, 600);
        frame->setParentItem(window.contentItem());
        frame->setSize(QSizeF(1000, 600));
        window.show();
        // Unlike the test that only measures, this one needs a window on screen before it sends an
        // event to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame must be laid out first; while the page still had another width, x 20 might lie
        // on it and not beside it.
        QTRY_COMPARE(page->width(), 860.0);

        const QPointF point(x, y);
        // An angle delta of -120 is one notch of a common wheel towards the user, which scrolls
        // down and raises contentY. The pixel delta is left empty, as with a plain mouse.
        QWheelEvent wheel(point, window.mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&window, &wheel);
        // The page may move in an animation after the event has been delivered, so its position is
        // polled.
        if (pageScrolls)
            QTRY_VERIFY(page->property("contentY").toReal() > 0);
        else
            QCOMPARE(page->property("contentY").toReal(), 0.0);
        // Holds for every row, including the one beside the list: the wheel must go to the page
        // and not to the list at that height.
        QCOMPARE(list->property("contentY").toReal(), 0.0);
    }

    void screenWidthFollowsTheWindow()
    {
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quilvane\nItem { readonly property real w: ScreenClassX.screenWidth }",
                          QUrl(QStringLiteral("qrc:/test/Width.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(object.get());
        QCOMPARE(item->property("w").toReal(), 0.0); // in no window yet
        QQuickWindow window;
        window.resize(640, 480);
        item->setParentItem(window.contentItem());
        // The item has no size of its own, so the 640 can come only from the window it has just
        // entered.
        QCOMPARE(item->property("w").toReal(), 640.0);
        window.resize(1280, 480);
        // Read straight after the resize with no event loop in between, so the binding has to be
        // updated by the resize itself.
        QCOMPARE(item->property("w").toReal(), 1280.0);
    }
};

QV_TEST_MAIN(LayoutFramesTest)
#include "tst_layout_frames.moc"
