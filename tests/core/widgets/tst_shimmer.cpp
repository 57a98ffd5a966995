// The loading shimmer paints its band over the whole skeleton, as if over
// everything the skeleton draws: the cards take the band's colours as the
// bones do, so card and bone show one colour at any one position.

#include "test_main.h"

#include "app.h"
#include "core/theme/app_colors.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using qv::theme::AppColors;

namespace {

// Whether every channel of `c` lies between those of `a` and `b` (±1).
bool between(QColor c, QColor a, QColor b)
{
    auto inside = [](int v, int x, int y) { return v >= std::min(x, y) - 1 && v <= std::max(x, y) + 1; };
    return inside(c.red(), a.red(), b.red()) && inside(c.green(), a.green(), b.green())
        && inside(c.blue(), a.blue(), b.blue());
}

// The skeleton cards under `item`.
int cardsUnder(QQuickItem *item)
{
    int cards = QByteArray(item->metaObject()->className()).startsWith("SkeletonCard") ? 1 : 0;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        cards += cardsUnder(child);
    return cards;
}

} // namespace

class ShimmerTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppColors::setDark(false); }

    // A list screen keeps its skeleton for its whole life, hidden once its
    // first list is in: the cards exist only while it shows (also when an
    // ancestor hides it), and come back, as tall as before, when it shows again.
    void hiddenSkeletonHoldsNoCards()
    {
        QQuickView view;
        qv::prepareEngine(*view.engine());
        QQmlComponent component(view.engine());
        component.setData(R"(
import QtQuick
import Quilvane
Item {
    width: 400; height: 600
    property alias skeleton: skeleton
    Item {
        objectName: "page"
        anchors.fill: parent
        QvSkeletonList { id: skeleton; count: 4; shrinkWrap: true }
    }
})", QUrl(QStringLiteral("qrc:/Quilvane/tests/SkeletonHidden.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root.get());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *skeleton = root->property("skeleton").value<QQuickItem *>();
        auto *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
        QVERIFY(skeleton && page);
        QCOMPARE(cardsUnder(skeleton), 4);
        const qreal shownHeight = skeleton->implicitHeight();
        QVERIFY(shownHeight > 200);

        for (QQuickItem *hidden : {skeleton, page}) {
            hidden->setVisible(false);
            QTRY_COMPARE(cardsUnder(skeleton), 0);
            hidden->setVisible(true);
            QTRY_COMPARE(cardsUnder(skeleton), 4);
            QTRY_COMPARE(skeleton->implicitHeight(), shownHeight);
        }
    }

    void bandCoversCardsAndBones_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void bandCoversCardsAndBones()
    {
        QFETCH(bool, dark);
        AppColors::setDark(dark);
        QQuickView view;
        qv::prepareEngine(*view.engine());
        QQmlComponent component(view.engine());
        component.setData(R"(
import QtQuick
import Quilvane
Rectangle {
    width: 400; height: 200
    color: AppColors.background
    QvSkeletonList { count: 1; shrinkWrap: true; leftPadding: 0; topPadding: 0; rightPadding: 0; bottomPadding: 0 }
})", QUrl(QStringLiteral("qrc:/Quilvane/tests/Shimmer.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root.get());
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QColor skeleton = AppColors::skeleton();
        const QColor highlight = AppColors::skeletonHighlight();
        const QColor surface = AppColors::surface();
        // The card: 14 padding, a 40 avatar bone, 12 gap, then the text bones
        // (13 high at the top of a 31 high column centred in the card).
        for (int frame = 0; frame < 4; ++frame) {
            QTest::qWait(180); // another place of the band
            const QImage image = view.grabWindow();
            for (int x : {34, 90, 150, 370}) {
                const QColor inCard = image.pixelColor(x, 5); // card, above every bone
                QVERIFY2(inCard != surface, qPrintable(QStringLiteral("card shows its own surface at x %1").arg(x)));
                QVERIFY2(between(inCard, skeleton, highlight),
                         qPrintable(QStringLiteral("%1 at x %2 is not the band's").arg(inCard.name()).arg(x)));
            }
            // A bone and the card around it show the same colour at the same x.
            const int boneY = 14 + (40 - 31) / 2 + 6;
            for (int x : {34, 90}) {
                const QColor onBone = image.pixelColor(x, x < 54 ? 34 : boneY);
                const QColor onCard = image.pixelColor(x, 5);
                QVERIFY2(std::abs(onBone.red() - onCard.red()) <= 2 && std::abs(onBone.blue() - onCard.blue()) <= 2,
                         qPrintable(QStringLiteral("bone %1, card %2 at x %3").arg(onBone.name(), onCard.name()).arg(x)));
            }
        }
    }
};

QV_TEST_MAIN(ShimmerTest)
#include "tst_shimmer.moc"
