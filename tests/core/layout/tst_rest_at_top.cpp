// A list resting at its top stays there while its header changes height; a
// list the user has scrolled keeps its place.

#include "test_main.h"

#include "app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// Loads a real ListView with a RestAtTop attached, changes its header's height and reads back
// contentY against originY. The header lies above the first row, so originY is minus its height,
// and a list is at its top when the two are equal. Each data row picks a scroll distance and a new
// height, and the last column chooses which of two outcomes is checked.
class RestAtTopTest : public QObject {
    Q_OBJECT

private slots:
    void headerChangesKeepATopListAtItsTop_data()
    {
        QTest::addColumn<qreal>("scrolledBy"); // from the top, before the header changes
        QTest::addColumn<qreal>("headerTo");
        QTest::addColumn<bool>("atTopAfter");
        QTest::newRow("at the top, the header grows") << 0.0 << 160.0 << true;
        QTest::newRow("at the top, the header shrinks") << 0.0 << 40.0 << true;
        QTest::newRow("scrolled, the header grows") << 120.0 << 160.0 << false;
    }
    void headerChangesKeepATopListAtItsTop()
    {
        QFETCH(qreal, scrolledBy);
        QFETCH(qreal, headerTo);
        QFETCH(bool, atTopAfter);

        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Quilvane
            ListView {
                id: list
                property real headerHeight: 100
                width: 200; height: 300
                model: 50
                header: Rectangle { width: 200; height: list.headerHeight }
                delegate: Rectangle { width: 200; height: 40 }
                RestAtTop { view: list }
            }
        )",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *list = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        list->setParentItem(window.contentItem());
        // The view must be at rest at its top first, or the offsets taken below would have no
        // fixed base.
        QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal());

        const qreal top = list->property("originY").toReal();
        list->setProperty("contentY", top + scrolledBy);
        const qreal offsetBefore = list->property("contentY").toReal() - top;
        list->setProperty("headerHeight", headerTo);
        // Layout may follow the property change later, so this waits until the origin has moved,
        // for example from -100 to -160.
        QTRY_COMPARE(list->property("originY").toReal(), -headerTo);
        const qreal contentY = list->property("contentY").toReal();
        // In the scrolled row contentY is 20 (-100 + 120) and has to stay 20: still 120 from the
        // old top, and not the new origin of -160.
        if (atTopAfter)
            QCOMPARE(contentY, list->property("originY").toReal());
        else
            QVERIFY(contentY != list->property("originY").toReal() && contentY - top == offsetBefore);
    }
};

QV_TEST_MAIN(RestAtTopTest)
#include "tst_rest_at_top.moc"
