// Items made only while they show: OnDemand makes its item into the target
// while active and deletes it when not, and the shared controls built on it
// hold no hidden item at rest (a hidden item still costs the renderer on
// every frame), while their focus ring still shows with the keyboard focus.

#include "test_main.h"

#include "app.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

// Every item under `item` (not itself) that is hidden or fully faded out.
QStringList hiddenUnder(QQuickItem *item)
{
    QStringList hidden;
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0) {
            hidden << QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ') + child->objectName();
            continue;
        }
        hidden << hiddenUnder(child);
    }
    return hidden;
}

QQuickItem *named(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *deeper = named(child, name))
            return deeper;
    }
    return nullptr;
}

} // namespace

class OnDemandTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    // The QML (imports added) made into the window's content item.
    QQuickItem *make(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Quilvane\n" + qml, QUrl(QStringLiteral("qrc:/test/OnDemand.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        item->setParentItem(m_window->contentItem());
        return item;
    }

private slots:
    void initTestCase() { qv::prepareEngine(m_engine); }

    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void madeOnlyWhileActive_data()
    {
        QTest::addColumn<bool>("activeAtFirst");
        QTest::newRow("inactive at first") << false;
        QTest::newRow("active at first") << true;
    }

    void madeOnlyWhileActive()
    {
        QFETCH(bool, activeAtFirst);
        const QByteArray on = activeAtFirst ? "true" : "false";
        std::unique_ptr<QQuickItem> host(make("Item {\n"
                                              "    id: host\n"
                                              "    width: 120\n"
                                              "    property bool on: "
                                              + on
                                              + "\n"
                                                "    property alias made: maker.item\n"
                                                "    Rectangle { objectName: \"before\" }\n"
                                                "    OnDemand {\n"
                                                "        id: maker\n"
                                                "        target: host\n"
                                                "        active: host.on\n"
                                                "        component: Rectangle { objectName: \"made\"; width: host.width / 2 }\n"
                                                "    }\n"
                                                "}"));
        QVERIFY(host);
        QCOMPARE(host->childItems().size(), activeAtFirst ? 2 : 1);

        for (int round = 0; round < 2; ++round) {
            host->setProperty("on", true);
            QPointer<QQuickItem> made = host->property("made").value<QQuickItem *>();
            QVERIFY(made);
            QCOMPARE(made->objectName(), QStringLiteral("made"));
            // Into the target, after the children already there; its bindings hold.
            QCOMPARE(made->parentItem(), host.get());
            QCOMPARE(host->childItems().last(), made.data());
            QCOMPARE(made->width(), 60.0);
            host->setWidth(200);
            QCOMPARE(made->width(), 100.0);

            host->setProperty("on", false);
            // Hidden at once, gone in the next turn of the event loop.
            QVERIFY(!host->property("made").value<QQuickItem *>());
            QVERIFY(!made || !made->isVisible());
            QTRY_VERIFY(!made);
            QCOMPARE(host->childItems().size(), 1);
            host->setWidth(120);
        }
    }

    // At rest (no pointer, no focus) the controls hold nothing hidden.
    void restingControlsHoldNoHiddenItem_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("card") << QByteArray("QvCard { width: 200; Text { text: \"x\" } }");
        QTest::newRow("tappable card") << QByteArray("QvCard { width: 200; tapAction: () => {}; Text { text: \"x\" } }");
        QTest::newRow("drop-down pill") << QByteArray("QvPillDropdown { label: \"This week\" }");
        QTest::newRow("section header, title only") << QByteArray("QvSectionHeader { width: 300; title: \"Top\" }");
        QTest::newRow("section header with its button")
            << QByteArray("QvSectionHeader { width: 300; title: \"Top\"; actionLabel: \"View all\"; action: () => {} }");
        QTest::newRow("section header with a drop-down")
            << QByteArray("QvSectionHeader { width: 300; title: \"Top\"; dropdown: QvPillDropdown { label: \"Month\" } }");
        QTest::newRow("dashboard row") << QByteArray("HomeTap { width: 200; height: 40; contentItem: Text { text: \"x\" } }");
        QTest::newRow("brand mark") << QByteArray("QvBrandMark { size: 40 }");
    }

    void restingControlsHoldNoHiddenItem()
    {
        QFETCH(QByteArray, qml);
        std::unique_ptr<QQuickItem> item(make(qml));
        QVERIFY(item);
        QTRY_COMPARE(hiddenUnder(item.get()), QStringList());
    }

    // The section header's parts keep their order: title, drop-down, button.
    void sectionHeaderOrder()
    {
        std::unique_ptr<QQuickItem> header(
            make("QvSectionHeader { width: 300; title: \"Top\"; actionLabel: \"All\";"
                 " action: () => {}; dropdown: QvPillDropdown { objectName: \"pill\"; label: \"M\" } }"));
        QVERIFY(header);
        const QList<QQuickItem *> parts = header->childItems();
        QCOMPARE(parts.size(), 3);
        QVERIFY(parts.at(0)->inherits("QQuickText"));
        QCOMPARE(parts.at(1)->objectName(), QStringLiteral("pill"));
        QVERIFY(parts.at(2)->inherits("QQuickAbstractButton"));
        // Side by side, left to right.
        QTRY_VERIFY(parts.at(0)->x() < parts.at(1)->x() && parts.at(1)->x() < parts.at(2)->x());
    }

    // The focus ring is made with the keyboard focus and goes with it.
    void focusRingFollowsTheFocus_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("tappable card") << QByteArray("QvCard { width: 200; tapAction: () => {}; Text { text: \"x\" } }");
        QTest::newRow("drop-down pill") << QByteArray("QvPillDropdown { label: \"This week\" }");
        QTest::newRow("dashboard row") << QByteArray("HomeTap { width: 200; height: 40; contentItem: Text { text: \"x\" } }");
    }

    void focusRingFollowsTheFocus()
    {
        QFETCH(QByteArray, qml);
        std::unique_ptr<QQuickItem> control(make(qml));
        QVERIFY(control);
        QVERIFY(!named(control.get(), QStringLiteral("focusRing")));

        control->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(control->hasActiveFocus());
        QPointer<QQuickItem> ring = named(control.get(), QStringLiteral("focusRing"));
        QVERIFY(ring);
        QVERIFY(ring->isVisible());
        // Around the control, 2 or 3 outside it.
        const QRectF around = ring->mapRectToItem(control.get(), ring->boundingRect());
        QVERIFY(around.left() < 0 && around.top() < 0);
        QVERIFY(around.right() > control->width() && around.bottom() > control->height());

        control->setFocus(false);
        QVERIFY(!control->hasActiveFocus());
        QVERIFY(!ring || !ring->isVisible());
        QTRY_VERIFY(!ring);
    }

    // The header's text button shows its outline under the keyboard focus
    // alone, not only while the pointer is on it too.
    void sectionButtonShowsItsFocus()
    {
        std::unique_ptr<QQuickItem> header(
            make("QvSectionHeader { width: 300; title: \"Top\"; actionLabel: \"View all\"; action: () => {} }"));
        QVERIFY(header);
        QQuickItem *button = nullptr;
        for (QQuickItem *child : header->childItems())
            if (child->inherits("QQuickAbstractButton"))
                button = child;
        QVERIFY(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->property("visualFocus").toBool());
        QQuickItem *outline = button->property("background").value<QQuickItem *>();
        QVERIFY(outline);
        QVERIFY(outline->isVisible());
        QCOMPARE(outline->opacity(), 1.0);
        QCOMPARE(outline->property("border").value<QObject *>()->property("width").toReal(), 2.0);
    }
};

QV_TEST_MAIN(OnDemandTest)
#include "tst_on_demand.moc"
