// Tab through a long list whose rows are recycled: the list's order over the
// rows it shows, from the control above it down and back up and out at either
// end, after scrolling has made and reused its rows out of order; a row put
// aside for reuse is drawn nowhere and never gets the focus back.

#include "test_main.h"

#include "app.h"
#include "core/theme/focus_return.h"
#include "core/theme/list_tab_order.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QQuickView>

#include <memory>

namespace {

const char *const listScreen = R"(
    import QtQuick
    import Quilvane
    Item {
        width: 240; height: 340
        Item { objectName: "above"; width: 10; height: 10; activeFocusOnTab: true }
        ListView {
            id: list
            objectName: "list"
            y: 20; width: 240; height: 280
            clip: true
            model: 100
            reuseItems: true
            cacheBuffer: 0
            delegate: Item {
                id: row
                required property int index
                width: 240; height: 40
                Item { objectName: "card" + row.index; anchors.fill: parent; activeFocusOnTab: true }
            }
            ListTabOrder { view: list }
        }
        Item { objectName: "below"; y: 320; width: 10; height: 10; activeFocusOnTab: true }
    }
)";

} // namespace

class ListTabOrderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_list = nullptr;

    QString focused() const
    {
        QQuickItem *item = m_view->activeFocusItem();
        return item ? item->objectName() : QString();
    }
    QString press(Qt::Key key)
    {
        QTest::keyClick(m_view.get(), key);
        return focused();
    }
    QQuickItem *cardAt(int index) const
    {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(m_list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row && !row->childItems().isEmpty() ? row->childItems().constFirst() : nullptr;
    }

private slots:
    void init()
    {
        m_view = std::make_unique<QQuickView>();
        qv::prepareEngine(*m_view->engine());
        QQmlComponent component(m_view->engine());
        component.setData(listScreen, QUrl());
        QObject *root = component.create();
        QVERIFY2(root, qPrintable(component.errorString()));
        m_view->setContent(QUrl(), &component, root);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_list = root->findChild<QQuickItem *>(QStringLiteral("list"));
        QVERIFY(m_list);
        // To the end and back: the rows at the top are now reused ones, made
        // after (and sitting behind) the rest in the item tree.
        QMetaObject::invokeMethod(m_list, "positionViewAtEnd");
        QTRY_VERIFY(cardAt(99));
        QMetaObject::invokeMethod(m_list, "positionViewAtBeginning");
        QTRY_VERIFY(cardAt(0));
    }
    void cleanup() { m_view.reset(); }

    void tabFollowsTheListAndLeavesItAtBothEnds()
    {
        m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("above"))->forceActiveFocus(Qt::TabFocusReason);
        // Past the rows on screen too: the list is scrolled to make them.
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(press(Qt::Key_Tab), QStringLiteral("card%1").arg(i));
        QVERIFY(!qv::theme::inHiddenListRow(m_view->activeFocusItem()));
        for (int i = 11; i >= 0; --i)
            QCOMPARE(press(Qt::Key_Backtab), QStringLiteral("card%1").arg(i));
        QCOMPARE(press(Qt::Key_Backtab), QStringLiteral("above"));

        QMetaObject::invokeMethod(m_list, "positionViewAtEnd");
        QTRY_VERIFY(cardAt(99));
        cardAt(99)->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(press(Qt::Key_Tab), QStringLiteral("below"));
        QCOMPARE(press(Qt::Key_Backtab), QStringLiteral("card99"));
        QCOMPARE(press(Qt::Key_Backtab), QStringLiteral("card98"));
    }

    void rowPutAsideNeverTakesTheFocusBack()
    {
        QPointer<QQuickItem> card = cardAt(3);
        QVERIFY(card);
        QVERIFY(!qv::theme::inHiddenListRow(card));
        // The list shrinks to one row: the others wait for reuse, undrawn.
        m_list->setHeight(40);
        QMetaObject::invokeMethod(m_list, "forceLayout");
        QVERIFY(card);
        QVERIFY(qv::theme::inHiddenListRow(card));
        QVERIFY(!qv::theme::shouldReturnFocus(card));
        QVERIFY(qv::theme::shouldReturnFocus(cardAt(0)));
    }
};

QV_TEST_MAIN(ListTabOrderTest)
#include "tst_list_tab_order.moc"
