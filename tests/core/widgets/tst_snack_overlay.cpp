// The snack bar in the window: drawn and reached above an open sheet, which
// keeps the keyboard focus; without a sheet its action takes the focus and
// Tab goes on from it to the window's controls.

#include "test_main.h"

#include "app.h"
#include "core/widgets/snack_host.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The item drawn on top at `scenePos`: children in paint order (by z, then
// as listed), the last one painted that is shown there.
QQuickItem *topmostAt(QQuickItem *item, QPointF scenePos)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (QQuickItem *hit = topmostAt(*it, scenePos))
            return hit;
    return item->contains(item->mapFromScene(scenePos)) ? item : nullptr;
}

QPointF centreOf(QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

} // namespace

class SnackOverlayTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_root = nullptr;

    QQuickItem *item(const QString &name) const { return m_root->findChild<QQuickItem *>(name); }
    QObject *sheet() const { return m_root->findChild<QObject *>(QStringLiteral("sheet")); }

private slots:
    void initTestCase() { qv::prepareEngine(m_engine); }

    void init()
    {
        SnackHost::instance()->clear();
        build();
    }

    void cleanup()
    {
        SnackHost::instance()->clear();
        delete m_root;
        m_root = nullptr;
        m_window.reset();
    }

    // The bar of a message shown before the overlay was in a window (the
    // root view is made before it is put in its window) shows once it is.
    void waitingBarShowsOnceInAWindow()
    {
        cleanup();
        build([] { SnackHost::instance()->enqueue(QStringLiteral("The keyring could not keep the sign-in"), {}, 0); });
        QQuickItem *bar = item(QStringLiteral("snackBar"));
        QVERIFY(bar);
        QTRY_COMPARE(bar->opacity(), 1.0);
        QTRY_VERIFY(bar->isVisible());
        QQuickItem *top = topmostAt(m_window->contentItem(), centreOf(bar));
        QVERIFY(top == bar || bar->isAncestorOf(top));
    }

private:
    // Makes the scene, and puts it in a shown window after `beforeWindow`.
    void build(const std::function<void()> &beforeWindow = {})
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(420, 600);
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import Quilvane
            Item {
                anchors.fill: parent
                QvButton { objectName: "behind"; text: "Behind" }
                QvBottomSheet {
                    objectName: "sheet"
                    QvButton { objectName: "sheetButton"; text: "Save" }
                }
                SnackOverlay { objectName: "snackOverlay" }
            })",
                          QUrl(QStringLiteral("qrc:/test/SnackOverlay.qml")));
        m_root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        if (beforeWindow)
            beforeWindow();
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:

    void overAnOpenSheet_data()
    {
        QTest::addColumn<bool>("sheetOpen");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focused"); // where the keyboard focus is once the bar shows
        QTest::newRow("message over a sheet") << true << QString() << "sheetButton";
        QTest::newRow("undo over a sheet") << true << "Undo"
                                           << "sheetButton";
        QTest::newRow("message, no sheet") << false << QString() << "behind";
        QTest::newRow("undo, no sheet") << false << "Undo"
                                        << "snackAction";
    }
    void overAnOpenSheet()
    {
        QFETCH(bool, sheetOpen);
        QFETCH(QString, action);
        QFETCH(QString, focused);
        item(QStringLiteral("behind"))->forceActiveFocus(Qt::TabFocusReason);
        if (sheetOpen) {
            QMetaObject::invokeMethod(sheet(), "open");
            QTRY_VERIFY(sheet()->property("opened").toBool());
            QQuickItem *inSheet = item(QStringLiteral("sheetButton"));
            QVERIFY(inSheet);
            inSheet->forceActiveFocus(Qt::TabFocusReason);
            QTRY_COMPARE(m_window->activeFocusItem(), inSheet);
        }

        const int id = SnackHost::instance()->enqueue(QStringLiteral("Could not save"), action, 0);
        QQuickItem *bar = item(QStringLiteral("snackBar"));
        QVERIFY(bar);
        // Risen into place, 12 above the window's bottom or over an open
        // sheet 12 above the sheet (its lowest controls stay in reach), and
        // fully shown.
        const auto bottomOf = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()).bottom(); };
        const auto topOf = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()).top(); };
        QQuickItem *sheetItem = item(QStringLiteral("sheetButton"));
        while (sheetOpen && sheetItem && !sheetItem->inherits("QQuickPopupItem"))
            sheetItem = sheetItem->parentItem();
        QTRY_COMPARE((sheetOpen ? topOf(sheetItem) : m_window->height()) - bottomOf(bar), 12.0);
        QTRY_COMPARE(bar->opacity(), 1.0);
        QVERIFY(bar->isVisible());
        QCOMPARE(m_window->activeFocusItem(), item(focused));

        // Nothing is drawn over the bar.
        QQuickItem *top = topmostAt(m_window->contentItem(), centreOf(bar));
        QVERIFY2(top == bar || bar->isAncestorOf(top), top ? top->metaObject()->className() : "nothing");

        if (action.isEmpty())
            return;
        // Its action is reached by the pointer, and the sheet stays open.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(item(QStringLiteral("snackAction"))).toPoint());
        QTRY_COMPARE(SnackHost::instance()->closeReason(id), SnackHost::Action);
        QCOMPARE(sheet()->property("visible").toBool(), sheetOpen);
    }

    // The popup layer would hold Tab on the bar's one button: Tab and
    // Shift+Tab go on to the window's controls.
    void tabLeavesTheAction_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("shift+tab") << int(Qt::Key_Backtab);
    }
    void tabLeavesTheAction()
    {
        QFETCH(int, key);
        item(QStringLiteral("behind"))->forceActiveFocus(Qt::TabFocusReason);
        SnackHost::instance()->enqueue(QStringLiteral("Review deleted"), QStringLiteral("Undo"), 0);
        QTRY_COMPARE(m_window->activeFocusItem(), item(QStringLiteral("snackAction")));
        QTest::keyClick(m_window.get(), Qt::Key(key));
        QTRY_COMPARE(m_window->activeFocusItem(), item(QStringLiteral("behind")));
    }
};

QV_TEST_MAIN(SnackOverlayTest)
#include "tst_snack_overlay.moc"
