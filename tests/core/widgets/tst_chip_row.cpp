// A row of chips wider than its place scrolls sideways under the mouse
// wheel, turned either way, and a touchpad's swipe; at its end, or when it
// fits, the wheel goes on to the page around it.

#include "test_main.h"

#include "app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <memory>

namespace {

// A page (a Flickable 1000 tall in 200) holding a row of `chips` chips 100 wide in 300.
const char *pageSource = R"(
    import QtQuick
    import Quilvane
    Flickable {
        id: page
        property alias row: row
        property alias chips: repeater.model
        width: 300
        height: 200
        contentHeight: 1000
        QvChipRow {
            id: row
            y: 50
            width: page.width
            Repeater {
                id: repeater
                Rectangle { width: 100; height: 40; color: "teal" }
            }
        }
    })";

// Where the row stands before the wheel event. The test turns it into a contentX of 0, half the
// scroll range or all of it, as the range depends on the number of chips.
enum class RowAt { Start, Middle, End };

} // namespace

// Needed to pass RowAt through a test data column, which stores its values by meta type. The macro
// has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(RowAt)

class ChipRowTest : public QObject {
    Q_OBJECT

private slots:
    void wheelScrollsTheRowThenThePage_data()
    {
        QTest::addColumn<int>("chips");
        QTest::addColumn<RowAt>("at");
        // In eighths of a degree, so 120 is one notch of a common wheel; negative y is a turn
        // towards the user.
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<int>("rowMoves"); // -1 back, 0 not, 1 on
        QTest::addColumn<bool>("pageScrolls");

        QTest::newRow("wheel down moves on") << 10 << RowAt::Start << QPoint(0, -120) << QPoint() << 1 << false;
        QTest::newRow("wheel up moves back") << 10 << RowAt::Middle << QPoint(0, 120) << QPoint() << -1 << false;
        QTest::newRow("wheel right moves on") << 10 << RowAt::Start << QPoint(-120, 0) << QPoint() << 1 << false;
        QTest::newRow("wheel left moves back") << 10 << RowAt::Middle << QPoint(120, 0) << QPoint() << -1 << false;
        // The two deltas point along different axes on purpose. The row has to follow the pixels,
        // which the check for exactly 30 confirms.
        QTest::newRow("swipe") << 10 << RowAt::Start << QPoint(0, -120) << QPoint(-30, 0) << 1 << false;
        QTest::newRow("at its end: the page") << 10 << RowAt::End << QPoint(0, -120) << QPoint() << 0 << true;
        // Two chips make 2 * 100 + 8 + 32 = 240, less than the 300 of the row, so there is nothing
        // to scroll.
        QTest::newRow("fits whole: the page") << 2 << RowAt::Start << QPoint(0, -120) << QPoint() << 0 << true;
    }
    void wheelScrollsTheRowThenThePage()
    {
        QFETCH(int, chips);
        QFETCH(RowAt, at);
        QFETCH(QPoint, angle);
        QFETCH(QPoint, pixels);
        QFETCH(int, rowMoves);
        QFETCH(bool, pageScrolls);

        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(pageSource, QUrl(QStringLiteral("qrc:/test/ChipRow.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *page = qobject_cast<QQuickItem *>(object.get());
        // Goes through the alias to the repeater's model, so one QML source serves both chip
        // counts.
        page->setProperty("chips", chips);
        auto *row = page->property("row").value<QQuickItem *>();
        QQuickWindow window;
        window.resize(300, 200);
        // Only the visual parent changes; `object` still owns the page.
        page->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Ten chips give 1000 + 9 * 8 + 32 = 1104, where 8 is the gap and 32 the space at the ends
        // together. The width is retried because layout may follow later, and the scroll range
        // below would be wrong without it.
        QTRY_COMPARE(row->property("contentWidth").toReal(), chips * 100.0 + (chips - 1) * 8.0 + 32.0);

        // With ten chips this is 1104 - 300 = 804, and the middle 402. The lower bound of 0 covers
        // a row that fits.
        const qreal end = std::max(0.0, row->property("contentWidth").toReal() - row->width());
        const qreal start = at == RowAt::Start ? 0.0 : at == RowAt::Middle ? end / 2 : end;
        row->setProperty("contentX", start);

        // A point inside the row, at 150, 70 in the window, as the row starts at y 50; elsewhere
        // the page would get the event directly.
        const QPointF point = row->mapToScene(QPointF(150, 20));
        QWheelEvent wheel(point, window.mapToGlobal(point), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // Delivered before the call returns, so contentX is read straight away and the row has to
        // move without animation.
        QGuiApplication::sendEvent(&window, &wheel);

        const qreal now = row->property("contentX").toReal();
        if (rowMoves > 0)
            QVERIFY2(now > start, qPrintable(QString::number(now)));
        else if (rowMoves < 0)
            QVERIFY2(now < start, qPrintable(QString::number(now)));
        else
            QCOMPARE(now, start);
        // A step must stop at either end of the range and not run past it.
        QVERIFY(now >= 0 && now <= end);
        // The content moves against the sign of the delta: -30 pixels add 30 to contentX.
        if (!pixels.isNull())
            QCOMPARE(now - start, 30.0); // a swipe moves the row by the swipe, sideways or not
        // The page may scroll with an animation, so it is given time. In the other rows it has to
        // stay at 0, which shows that the row kept the event for itself.
        if (pageScrolls)
            QTRY_VERIFY(page->property("contentY").toReal() > 0);
        else
            QCOMPARE(page->property("contentY").toReal(), 0.0);
    }
};

QV_TEST_MAIN(ChipRowTest)
#include "tst_chip_row.moc"
