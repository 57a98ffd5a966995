// The brand mark: the packaged picture at the size asked for, decoded once,
// and the letter tile only where the picture is missing.

#include "test_main.h"

#include "app.h"
#include "core/widgets/brand_mark_images.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using qv::BrandMarkImages;

namespace {
// Searches the visual children depth first and gives the first text item, or null; the item passed
// in is not tested itself. The type is matched by class name because QQuickText is a private Qt
// class, and inherits also accepts QML types built on Text.
QQuickItem *findText(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->inherits("QQuickText"))
            return child;
        if (QQuickItem *deeper = findText(child))
            return deeper;
    }
    return nullptr;
}
} // namespace

// The image provider is called directly for sizes and unknown names, and the QML mark is created
// for the choice between picture and letter. All marks share one engine, a member that outlives
// the marks held by the test functions.
class BrandMarkTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

    // The caller owns the mark, which outlives the component it came from. It is put in no window;
    // null means the QML failed, with the reason in the log.
    std::unique_ptr<QQuickItem> make(const QByteArray &properties)
    {
        QQmlComponent component(&m_engine);
        component.setData("import Quilvane\nQvBrandMark { " + properties + " }", QUrl(QStringLiteral("qrc:/test/Mark.qml")));
        std::unique_ptr<QQuickItem> mark(qobject_cast<QQuickItem *>(component.create()));
        if (!mark)
            qWarning().noquote() << component.errorString();
        return mark;
    }

private slots:
    // Runs once before the first mark, as make compiles against this engine.
    void initTestCase() { qv::prepareEngine(m_engine); }

    void picturesAtTheSizeAskedFor_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("splash, twice the density") << QSize(144, 144) << QSize(144, 144);
        QTest::newRow("rail") << QSize(40, 40) << QSize(40, 40);
        // The square picture is scaled to fit inside the box: the smaller of 80/256 and 40/256
        // decides, giving 40 by 40.
        QTest::newRow("not square: the picture keeps its shape") << QSize(80, 40) << QSize(40, 40);
        QTest::newRow("no size: the kept copy") << QSize() << QSize(256, 256);
    }

    void picturesAtTheSizeAskedFor()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        BrandMarkImages images;
        QSize original;
        const QImage image = images.requestImage(QStringLiteral("brand_mark"), &original, requested);
        QCOMPARE(image.size(), expected);
        // The reported original size is that of the kept picture and does not vary with the
        // requested one.
        QCOMPARE(original, QSize(256, 256));
        // Drawn, not blank.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        // More than a quarter of the pixels must have some opacity; at 40 by 40 that is more than
        // 400 of 1600.
        QVERIFY(inked > image.width() * image.height() / 4);
    }

    void unknownPicturesAreNone()
    {
        BrandMarkImages images;
        // A path in the name must not lead to the picture. The null size pointer also shows that a
        // caller may leave it out.
        QVERIFY(images.requestImage(QStringLiteral("../brand_mark"), nullptr, QSize(40, 40)).isNull());
    }

    void thePictureNeedsNoLetterTile()
    {
        const auto mark = make("size: 72");
        QVERIFY(mark);
        // Retried because the picture may become ready only after some event loop turns.
        QTRY_VERIFY(mark->property("showsImage").toBool());
        // No text item may exist at all; a hidden letter would fail here.
        QVERIFY(!findText(mark.get()));
    }

    void aMissingPictureShowsTheLetter_data()
    {
        QTest::addColumn<QByteArray>("source");
        // The inner quotes are part of the value, since it is pasted into the QML as a string
        // literal.
        QTest::newRow("none") << QByteArray("\"\"");
        QTest::newRow("unreadable") << QByteArray("\"qrc:/Quilvane/assets/images/missing.png\"");
        QTest::newRow("unknown picture") << QByteArray("\"image://quilvane/other\"");
    }

    void aMissingPictureShowsTheLetter()
    {
        QFETCH(QByteArray, source);
        const auto mark = make("size: 40; source: " + source);
        QVERIFY(mark);
        // The letter may appear only once loading has failed, so the search is repeated until it
        // finds one.
        QTRY_VERIFY(findText(mark.get()));
        QQuickItem *letter = findText(mark.get());
        QCOMPARE(letter->property("text").toString(), QStringLiteral("Q"));
        QVERIFY(letter->isVisible());
        QVERIFY(!mark->property("showsImage").toBool());
    }
};

QV_TEST_MAIN(BrandMarkTest)
#include "tst_brand_mark.moc"
