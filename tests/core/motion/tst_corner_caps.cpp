// A glow clipped square under a card with rounded corners: the caps cover
// what lies past the corners' arcs in the page's colour, so the card shows
// exactly as if it were cut round.

#include "test_main.h"

#include "core/motion/corner_caps.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>

#include <algorithm>

using qv::motion::CornerCaps;

namespace {

// Something bright under the caps, filling the whole item (as a glow does,
// clipped square).
class Fill : public QQuickItem {
public:
    explicit Fill(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGRectangleNode *>(old);
        if (!node)
            node = window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(QColor(230, 60, 40));
        return node;
    }
};

} // namespace

class CornerCapsTest : public QObject {
    Q_OBJECT

private slots:
    void cardLooksCutRound()
    {
        const QColor page(244, 246, 248);
        const QSize size(160, 90);
        QQuickWindow window;
        window.setColor(page);
        window.resize(size);
        Fill fill(window.contentItem());
        fill.setSize(size);
        CornerCaps caps(window.contentItem());
        caps.setSize(size);
        caps.setRadius(18);
        caps.setColor(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(page);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 60, 40));
        painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 18, 18);
        painter.end();

        int largest = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = shown.pixel(x, y), q = expected.pixel(x, y);
                largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            }
        // The caps are the exact complement of the rounded shape.
        QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
        QCOMPARE(shown.pixelColor(0, 0), page);
        QCOMPARE(shown.pixelColor(size.width() - 1, size.height() - 1), page);
        QCOMPARE(shown.pixelColor(size.width() / 2, 0), QColor(230, 60, 40)); // the straight edges are untouched

        // No radius: nothing covered.
        caps.setRadius(0);
        QTRY_COMPARE(window.grabWindow().pixelColor(0, 0), QColor(230, 60, 40));
    }
};

QV_TEST_MAIN(CornerCapsTest)
#include "tst_corner_caps.moc"
