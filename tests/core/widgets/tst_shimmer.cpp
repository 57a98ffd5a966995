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
    return inside(c.red(), a.red(), b.red()) && inside(c.green(), a.green(), b.green()) && inside(c.blue(), a.blue(), b.blue());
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
})",
                          QUrl(QStringLiteral("qrc:/Quilvane/tests/SkeletonHidden.qml")));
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

    // The band is held still at places along its way (a running band would
    // move between two reads of the picture): coming in at the left edge,
    // inside, going out at the right edge, and gone.
    void bandCoversCardsAndBones_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("progress");
        for (bool dark : {false, true}) {
            for (qreal progress : {0.1, 0.2, 0.3, 0.5, 0.65, 0.8, 0.95}) {
                const QByteArray name = QByteArray(dark ? "dark" : "light") + " at " + QByteArray::number(progress);
                QTest::newRow(name.constData()) << dark << progress;
            }
        }
    }
    void bandCoversCardsAndBones()
    {
        QFETCH(bool, dark);
        QFETCH(qreal, progress);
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
    property alias shimmer: shimmer
    QvSkeletonList { id: shimmer; count: 1; shrinkWrap: true; leftPadding: 0; topPadding: 0; rightPadding: 0; bottomPadding: 0 }
})",
                          QUrl(QStringLiteral("qrc:/Quilvane/tests/Shimmer.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root.get());
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        auto *shimmer = root->property("shimmer").value<QQuickItem *>();
        QVERIFY(shimmer);
        QObject *sweep = nullptr;
        for (QObject *child : shimmer->children())
            if (child->inherits("QQuickNumberAnimation"))
                sweep = child;
        QVERIFY(sweep);
        QTRY_VERIFY(sweep->property("running").toBool()); // it runs while shown
        sweep->setProperty("paused", true);
        shimmer->setProperty("progress", progress);

        const QColor skeleton = AppColors::skeleton();
        const QColor highlight = AppColors::skeletonHighlight();
        const QColor surface = AppColors::surface();
        const QImage image = view.grabWindow();
        for (int x : {10, 34, 90, 150, 250, 364, 390}) {
            const QColor inCard = image.pixelColor(x, 5); // card, above every bone
            QVERIFY2(inCard != surface, qPrintable(QStringLiteral("card shows its own surface at x %1").arg(x)));
            QVERIFY2(between(inCard, skeleton, highlight),
                     qPrintable(QStringLiteral("%1 at x %2 is not the band's").arg(inCard.name()).arg(x)));
        }
        // A bone and the card around it show the same colour at the same x.
        // The card: 14 padding, a 40 avatar bone, 12 gap, then the text bones
        // (13 high at the top of a 31 high column centred in the card), and a
        // 44 wide bone at the end, centred too.
        const int textBoneY = 14 + (40 - 31) / 2 + 6;
        const QList<QPoint> onBones{{20, 34}, {34, 34}, {90, textBoneY}, {200, textBoneY}, {350, 34}, {380, 34}};
        for (const QPoint at : onBones) {
            const QColor onBone = image.pixelColor(at);
            const QColor onCard = image.pixelColor(at.x(), 5);
            QVERIFY2(std::abs(onBone.red() - onCard.red()) <= 2 && std::abs(onBone.blue() - onCard.blue()) <= 2,
                     qPrintable(QStringLiteral("bone %1, card %2 at x %3").arg(onBone.name(), onCard.name()).arg(at.x())));
        }
    }
};

QV_TEST_MAIN(ShimmerTest)
#include "tst_shimmer.moc"
