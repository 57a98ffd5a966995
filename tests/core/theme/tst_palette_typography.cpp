// The palette flag, the theme builds that must leave it as found, and the
// text styles: faces, defaults, tabular digits and scale propagation.

#include "test_main.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_typography.h"
#include "core/theme/font_rebuilder.h"

#include <QDir>
#include <QFontDatabase>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace qv::theme;

class TestPaletteTypography : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTypography::loadFonts(); }
    void init()
    {
        AppColors::setDark(false);
        AppTypography::setScale(1.0);
    }

    // One flip repaints every pair: each property follows the flag, and
    // only the pairs the palette shares between themes keep their value.
    void everyPairFollowsTheFlag()
    {
        const QMetaObject *meta = AppColors::instance()->metaObject();
        QMap<QString, QColor> light;
        for (const auto &[name, pair] : AppColors::all())
            light.insert(name, meta->property(meta->indexOfProperty(name)).read(AppColors::instance()).value<QColor>());
        QCOMPARE(light.size(), 28);

        QSignalSpy repaint(AppColors::instance(), &AppColors::paletteChanged);
        AppColors::setDark(true);
        QCOMPARE(repaint.count(), 1);
        AppColors::setDark(true);
        QCOMPARE(repaint.count(), 1); // an equal value is no change

        for (const auto &[name, pair] : AppColors::all()) {
            const QColor dark = meta->property(meta->indexOfProperty(name)).read(AppColors::instance()).value<QColor>();
            QCOMPARE(light.value(name), QColor::fromRgba(pair.light));
            QCOMPARE(dark, QColor::fromRgba(pair.dark));
            QVERIFY2(light.value(name) != dark, name);
            QCOMPARE(dark.alpha(), 255);
        }
        QCOMPARE(AppColors::teal(), QColor(0xFF2DD4BF));
        QCOMPARE(AppColors::p(0xFF000001, 0xFF000002), QColor(0xFF000002));
        QCOMPARE(palette::teal.dark, palette::tealDark.dark);
        QCOMPARE(palette::navy.light, palette::ink.light);
    }

    void themeBuildsLeaveTheFlagAsFound()
    {
        QSignalSpy repaint(AppColors::instance(), &AppColors::paletteChanged);
        const ThemeData dark = AppTheme::dark();
        QVERIFY(!AppColors::isDark());
        QCOMPARE(dark.pageBackground, QColor(0xFF0A1220));
        QCOMPARE(dark.appBarBackground, QColor(0xFF121C2D));
        AppColors::setDark(true);
        const ThemeData light = AppTheme::light();
        QVERIFY(AppColors::isDark());
        QCOMPARE(light.pageBackground, QColor(0xFFF4F6F8));
        QCOMPARE(light.snackBarBackground, QColor(0xFF0F1C2E));
        QCOMPARE(repaint.count(), 1); // only the explicit flip woke bindings
        QCOMPARE(AppTheme::overlay(), AppTheme::LightStatusBar);
        AppColors::setDark(false);
        QCOMPARE(AppTheme::overlay(), AppTheme::DarkStatusBar);
    }

    void stylesHaveTheirDefaults()
    {
        const TextStyle ui = AppTypography::ui();
        QCOMPARE(ui.font.families().value(0), QStringLiteral("Outfit"));
        QCOMPARE(ui.font.pixelSize(), 14);
        QCOMPARE(ui.font.weight(), QFont::Weight(500));
        QCOMPARE(ui.font.letterSpacing(), 0.0);
        QCOMPARE(ui.height, 1.35);
        QCOMPARE(ui.color, AppColors::text());

        const TextStyle money = AppTypography::money(40);
        QCOMPARE(money.font.families().value(0), QStringLiteral("Fraunces"));
        QCOMPARE(money.font.pixelSize(), 40);
        QCOMPARE(money.font.weight(), QFont::Bold);
        QCOMPARE(money.font.letterSpacing(), -1.0);
        QCOMPARE(money.height, 1.0);

        QCOMPARE(AppTypography::overline().color, AppColors::textMuted());
        QVERIFY(qAbs(AppTypography::overline().font.letterSpacing() - 1.4) < 0.02); // Qt keeps 1/64 px
        QCOMPARE(AppTypography::textTheme(QStringLiteral("labelSmall"))->color, AppColors::textMuted());
        QCOMPARE(AppTypography::textTheme(QStringLiteral("displaySmall"))->font.weight(), QFont::Weight(600));
        QCOMPARE(AppTypography::textThemeRoles().size(), 15);
        QVERIFY(!AppTypography::textTheme(QStringLiteral("money")));
        // The bundled faces are the ones in use, not a fallback.
        QCOMPARE(QFontInfo(ui.font).family(), QStringLiteral("Outfit"));
        QCOMPARE(QFontInfo(money.font).family(), QStringLiteral("Fraunces"));
    }

    // Counting figures must not jitter: every digit has one advance.
    void digitsAreTabular_data()
    {
        QTest::addColumn<QFont>("font");
        for (int weight : {500, 600, 700})
            QTest::addRow("Outfit %d", weight) << AppTypography::font(AppTypography::Ui, 40, weight, 0);
        for (int weight : {600, 700})
            QTest::addRow("Fraunces %d", weight) << AppTypography::font(AppTypography::Display, 40, weight, 0);
    }
    void digitsAreTabular()
    {
        QFETCH(QFont, font);
        const QFontMetricsF metrics(font);
        const qreal one = metrics.horizontalAdvance(QStringLiteral("1111"));
        for (const char *digits : {"0000", "2222", "3333", "4444", "5555", "6666", "7777", "8888", "9999", "1234"})
            QCOMPARE(metrics.horizontalAdvance(QString::fromLatin1(digits)), one);
    }

    // The measure of how heavy text looks grows with the weight.
    void heavinessGrowsWithWeight()
    {
        qreal previous = 0;
        for (int weight : {300, 400, 500, 600, 700}) {
            const QRawFont face = QRawFont::fromFont(AppTypography::font(AppTypography::Ui, 100, weight, 0),
                                                     QFontDatabase::Latin);
            const qreal heaviness = AppTypography::heaviness(face);
            QVERIFY2(heaviness > previous, qPrintable(QString::number(weight)));
            previous = heaviness;
        }
    }

    // Greek has no glyphs in either face: each weight of the type scale
    // draws it in a system face declared for that weight that looks as heavy
    // as the face does at that weight (the closest of the system families'
    // weights), so "Ελληνικά" at 600 is as bold as "English" at 600, not
    // regular beside it.
    void greekLooksAsHeavyAsEachWeight_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("weight");
        // How far Greek may look lighter or heavier, relative to the face.
        QTest::addColumn<qreal>("tolerance");
        // The weights views draw text at: the styles' own, and regular for
        // the small print of selectable service texts.
        for (int weight : {400, 500, 600, 700})
            QTest::addRow("Outfit %d", weight) << int(AppTypography::Ui) << weight << 0.05;
        // The Greek serifs Debian offers come in two weights only.
        for (int weight : {600, 700})
            QTest::addRow("Fraunces %d", weight) << int(AppTypography::Display) << weight << 0.15;
    }
    void greekLooksAsHeavyAsEachWeight()
    {
        QFETCH(int, face);
        QFETCH(int, weight);
        QFETCH(qreal, tolerance);
        const auto f = AppTypography::Face(face);
        // The system family behind the face's Greek (the last named family before the generic one).
        const QStringList families = AppTypography::families(f);
        QVERIFY(families.size() >= 2);
        const QString system = families.at(families.size() - 2);
        if (!QFontDatabase::writingSystems(system).contains(QFontDatabase::Greek))
            QSKIP("No Greek-capable system face installed");

        const QFont font = AppTypography::font(f, 100, weight, 0);
        const qreal latin = AppTypography::heaviness(QRawFont::fromFont(font, QFontDatabase::Latin));
        QTextLayout layout(QStringLiteral("Ελληνικά"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        const qreal greek = AppTypography::heaviness(runs.first().rawFont());
        QVERIFY(latin > 0 && greek > 0);
        // A face declared for this very weight (its OS/2 weight class), not
        // a neighbouring weight's face.
        const QByteArray os2 = runs.first().rawFont().fontTable("OS/2");
        QVERIFY(os2.size() >= 6);
        QCOMPARE((uchar(os2.at(4)) << 8) | uchar(os2.at(5)), weight);
        QVERIFY2(std::abs(greek - latin) <= tolerance * latin,
                 qPrintable(QStringLiteral("Greek %1, the face %2").arg(greek).arg(latin)));

        // No upright style of the system family comes closer.
        const QStringList styles = QFontDatabase::styles(system);
        for (const QString &style : styles) {
            if (QFontDatabase::italic(system, style) || style.contains(QLatin1String("Condensed")))
                continue;
            QFont candidate(system);
            candidate.setStyleName(style);
            candidate.setPixelSize(100);
            const qreal other = AppTypography::heaviness(QRawFont::fromFont(candidate, QFontDatabase::Greek));
            if (other > 0)
                QVERIFY2(std::abs(greek - latin) <= std::abs(other - latin) + 1e-6,
                         qPrintable(QStringLiteral("%1 %2 (%3) is closer to %4 than the face used (%5)")
                                        .arg(system, style)
                                        .arg(other)
                                        .arg(latin)
                                        .arg(greek)));
        }
    }

    // The rewritten faces are kept between runs: the second start reads the
    // first one's copy, a damaged copy is made again on request, and another
    // family is another copy.
    void rewrittenFacesAreKeptBetweenRuns()
    {
        QFile packaged(QStringLiteral(":/Quilvane/assets/fonts/outfit-latin-500-normal.woff2"));
        QVERIFY(packaged.open(QIODevice::ReadOnly));
        const QByteArray woff2 = packaged.readAll();
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        const QDir fonts(cache.path() + QStringLiteral("/fonts"));

        const QByteArray made = cachedRebuild(woff2, QStringLiteral("Outfit"), cache.path());
        QCOMPARE(made, rebuildFont(woff2, QStringLiteral("Outfit")).data);
        const QStringList copies = fonts.entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);

        QFile copy(fonts.filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("damaged");
        copy.close();
        QCOMPARE(cachedRebuild(woff2, QStringLiteral("Outfit"), cache.path()), QByteArray("damaged"));
        QCOMPARE(cachedRebuild(woff2, QStringLiteral("Outfit"), cache.path(), CacheUse::remake), made);
        QCOMPARE(cachedRebuild(woff2, QStringLiteral("Outfit"), cache.path()), made);

        QVERIFY(!cachedRebuild(woff2, QStringLiteral("Outfit Ext"), cache.path()).isEmpty());
        QCOMPARE(fonts.entryList(QDir::Files).size(), 2);
        // No folder: made each time, nothing written.
        QCOMPARE(cachedRebuild(woff2, QStringLiteral("Outfit"), QString()), made);
    }

    // A system face standing in for a weight of one of our families: kept
    // between runs too, and declared to be of that weight.
    void systemFaceServesTheWeightAskedFor()
    {
        const QStringList families = AppTypography::families(AppTypography::Ui);
        const QString system = families.at(families.size() - 2);
        QFont regular(system);
        regular.setPixelSize(40);
        const QRawFont face = QRawFont::fromFont(regular, QFontDatabase::Greek);
        QVERIFY(face.isValid());
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        const QByteArray made = cachedRebuild(face, QStringLiteral("Serving Test"), 600, cache.path());
        if (made.isEmpty())
            QSKIP("The system face is not TrueType");
        QCOMPARE(QDir(cache.path() + QStringLiteral("/fonts")).entryList(QDir::Files).size(), 1);
        QCOMPARE(cachedRebuild(face, QStringLiteral("Serving Test"), 600, cache.path()), made);
        QVERIFY(cachedRebuild(face, QStringLiteral("Serving Test"), 700, cache.path()) != made);
        QCOMPARE(QDir(cache.path() + QStringLiteral("/fonts")).entryList(QDir::Files).size(), 2);

        const int id = QFontDatabase::addApplicationFontFromData(made);
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Serving Test")});
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Serving Test"));
        QCOMPARE(styles.size(), 1);
        QCOMPARE(QFontDatabase::weight(QStringLiteral("Serving Test"), styles.first()), 600);
        QFontDatabase::removeApplicationFont(id);
    }

    void scaleReachesEveryStyle()
    {
        QSignalSpy spy(AppTypography::instance(), &AppTypography::scaleChanged);
        AppTypography::setScale(1.38);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(AppTypography::ui().font.pixelSize(), qRound(14 * 1.38));
        QCOMPARE(AppTypography::money(40).font.pixelSize(), qRound(40 * 1.38));
        QCOMPARE(AppTypography::textTheme(QStringLiteral("labelSmall"))->font.pixelSize(), qRound(11 * 1.38));
        // Letter spacing stays as designed.
        QCOMPARE(AppTypography::money(40).font.letterSpacing(), -1.0);
        AppTypography::setScale(0); // not a scale: ignored
        QCOMPARE(AppTypography::scale(), 1.38);
    }
};

QV_TEST_MAIN(TestPaletteTypography)
#include "tst_palette_typography.moc"
