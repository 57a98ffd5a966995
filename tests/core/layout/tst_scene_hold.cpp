// A hidden SceneHold keeps its content out of the window's scene, hidden to
// whatever runs only while shown, and gives it back as it stood.

#include "test_main.h"

#include "app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

class SceneHoldTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenContentLeavesTheSceneAndComesBackInOrder()
    {
        QQmlEngine engine;
        qv::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Quilvane
            Item {
                property alias shown: hold.visible
                property int rowCount: 2
                SceneHold {
                    id: hold
                    objectName: "hold"
                    width: 100; height: 100
                    visible: false
                    Rectangle { objectName: "first"; width: 10; height: 10 }
                    Column {
                        objectName: "rows"
                        Repeater {
                            model: rowCount
                            Rectangle { objectName: "made" + index; width: 10; height: 10 }
                        }
                    }
                    Rectangle { objectName: "last"; width: 10; height: 10 }
                }
            }
        )",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *root = qobject_cast<QQuickItem *>(object.get());
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        auto *hold = root->findChild<QQuickItem *>(QStringLiteral("hold"));
        auto *first = root->findChild<QQuickItem *>(QStringLiteral("first"));
        QVERIFY(hold && first);

        // Hidden from the start: nothing of it is in the window, and it
        // counts as hidden (an item without a parent would count as shown).
        QVERIFY(hold->property("holding").toBool());
        QVERIFY(hold->childItems().isEmpty());
        QCOMPARE(first->window(), nullptr);
        QVERIFY(!first->isVisible());

        // What its content makes while hidden (a repeater's new row) waits
        // with it.
        root->setProperty("rowCount", 3);
        QVERIFY(hold->childItems().isEmpty());
        auto *rows = root->findChild<QQuickItem *>(QStringLiteral("rows"));
        QVERIFY(rows);
        QQuickItem *made = nullptr;
        for (QQuickItem *row : rows->childItems()) {
            if (row->objectName() == QLatin1String("made2"))
                made = row;
        }
        QVERIFY(made);
        QCOMPARE(made->window(), nullptr);

        root->setProperty("shown", true);
        QVERIFY(!hold->property("holding").toBool());
        QStringList order;
        for (QQuickItem *child : hold->childItems()) {
            order << child->objectName();
            QCOMPARE(child->window(), &window);
            QVERIFY(child->isVisible());
        }
        QCOMPARE(order, (QStringList{"first", "rows", "last"}));
        QCOMPARE(made->window(), &window);
        QVERIFY(made->isVisible());

        // Hidden and shown again: the same objects, in the same order.
        root->setProperty("shown", false);
        QCOMPARE(first->window(), nullptr);
        root->setProperty("shown", true);
        QCOMPARE(hold->childItems().value(0), first);
        QCOMPARE(first->window(), &window);
    }
};

QV_TEST_MAIN(SceneHoldTest)
#include "tst_scene_hold.moc"
