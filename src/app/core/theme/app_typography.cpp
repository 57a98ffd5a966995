#include "app_typography.h"

#include "app_colors.h"
#include "core/utils/log_categories.h"
#include "font_rebuilder.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMap>
#include <QPainterPath>
#include <QRawFont>
#include <QQmlEngine>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace qv::theme {

namespace {

const QString displayFace = QStringLiteral("Fraunces");
const QString uiFace = QStringLiteral("Outfit");
const QString extSuffix = QStringLiteral(" Ext");
QString iconFace = QStringLiteral("Material Icons Round");
// The outlined icons; the round (filled) face stands in while it is missing,
// so a ligature never shows as its name.
QString outlinedIconFace;

// Greek (and anything else outside latin and latin-ext) is drawn by a system
// face. These are tried in order; the first installed one that covers Greek
// (and has more than one weight, when one does) is used, chosen to sit well
// next to each face.
const QStringList displayFallbacks = {
    QStringLiteral("Noto Serif"),        QStringLiteral("Source Serif 4"),   QStringLiteral("Source Serif Pro"),
    QStringLiteral("Gentium Book Plus"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
};
// scripts/setup installs Manrope, a geometric sans like Outfit whose seven
// weights give every weight of the scale a Greek face about as heavy, and
// Open Sans; so one of these is always there.
const QStringList uiFallbacks = {
    QStringLiteral("Manrope"),   QStringLiteral("Noto Sans"), QStringLiteral("Inter"),           QStringLiteral("Open Sans"),
    QStringLiteral("Cantarell"), QStringLiteral("Ubuntu"),    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
};

// Registers the rewritten face (kept in the cache folder between runs); -1
// when the face cannot be rewritten. A cached copy that does not load is made again.
int addRebuiltFace(const QByteArray &packaged, const QString &family)
{
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QByteArray face = cachedRebuild(packaged, family, cacheDir);
    if (face.isEmpty())
        return -1;
    const int id = QFontDatabase::addApplicationFontFromData(face);
    if (id >= 0)
        return id;
    face = cachedRebuild(packaged, family, cacheDir, CacheUse::remake);
    return face.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(face);
}

QStringList &familyList(AppTypography::Face face)
{
    static QStringList display{displayFace, displayFace + extSuffix};
    static QStringList ui{uiFace, uiFace + extSuffix};
    return face == AppTypography::Display ? display : ui;
}

// The upright, normal-width styles of a family, one per weight.
QMap<int, QString> uprightStyles(const QString &family)
{
    QMap<int, QString> byWeight;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString &style : styles) {
        if (QFontDatabase::italic(family, style) || style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive)
            || style.contains(QLatin1String("Narrow"), Qt::CaseInsensitive))
            continue;
        const int weight = QFontDatabase::weight(family, style);
        if (weight > 0 && !byWeight.contains(weight))
            byWeight.insert(weight, style);
    }
    return byWeight;
}

// The installed candidates that cover Greek, in order; those with more than
// one weight first (a single-weight face is used only when no other is there).
QStringList greekFaces(const QStringList &candidates, const QStringList &installed)
{
    QStringList several, single;
    for (const QString &family : candidates) {
        if (!installed.contains(family) || !QFontDatabase::writingSystems(family).contains(QFontDatabase::Greek))
            continue;
        (uprightStyles(family).size() > 1 ? several : single).append(family);
    }
    return several.isEmpty() ? single.mid(0, 1) : several;
}

// How heavy a face's text looks: the thickness of the stem of "l" (or of
// iota) halfway up, relative to the face's x-height. Comparable across faces
// where weight classes are not (Outfit SemiBold is as heavy as Open Sans Bold).
qreal measureHeaviness(const QRawFont &raw)
{
    if (!raw.isValid() || raw.xHeight() <= 0)
        return -1;
    for (const QChar probe : {QChar(u'l'), QChar(0x03B9)}) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(probe));
        if (glyphs.isEmpty() || glyphs.first() == 0)
            continue;
        const QPainterPath outline = raw.pathForGlyph(glyphs.first());
        const QRectF box = outline.boundingRect();
        if (box.isEmpty())
            continue;
        // The ink along the horizontal line halfway up: where the outline's
        // edges cross it, paired up (even-odd).
        const qreal y = box.center().y();
        QList<qreal> crossings;
        const QList<QPolygonF> contours = outline.toSubpathPolygons();
        for (const QPolygonF &contour : contours) {
            for (qsizetype i = 0; i + 1 < contour.size(); ++i) {
                const QPointF a = contour.at(i), b = contour.at(i + 1);
                if ((a.y() <= y) != (b.y() <= y))
                    crossings << a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            }
        }
        std::sort(crossings.begin(), crossings.end());
        qreal stem = 0;
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2)
            stem += crossings.at(i + 1) - crossings.at(i);
        if (stem > 0)
            return stem / raw.xHeight();
    }
    return -1;
}

constexpr qreal measureSize = 100;

QRawFont rawFace(const QString &family, const QString &style, QFontDatabase::WritingSystem script)
{
    QFont font(family);
    font.setStyleName(style);
    font.setPixelSize(int(measureSize));
    return QRawFont::fromFont(font, script);
}

QList<int> scaleWeights(AppTypography::Face face);

// Greek for `face` from the installed system families `sources` (several
// weights each): for each weight of the scale, the upright style of any of
// them that looks as heavy as the face does at that weight is registered as
// that weight of one family of ours, so text at any weight finds a Greek face
// of the same visual weight (one family alone leaves gaps: Open Sans has no
// medium, Manrope nothing as heavy as Outfit Bold). The family's name, or
// empty when its faces cannot be registered so.
QString registerGreekFaces(AppTypography::Face face, const QStringList &sources)
{
    struct Candidate {
        QString family, style;
        int weight;
        qreal heaviness;
    };
    QList<Candidate> candidates;
    for (const QString &source : sources) {
        const QMap<int, QString> styles = uprightStyles(source);
        for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
            const qreal h = measureHeaviness(rawFace(source, it.value(), QFontDatabase::Greek));
            if (h > 0)
                candidates.append({source, it.value(), it.key(), h});
        }
    }
    if (candidates.isEmpty())
        return {};

    const QString family = familyList(face).first() + QStringLiteral(" Greek");
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    bool registered = false;
    for (const int weight : scaleWeights(face)) {
        QFont primary;
        primary.setFamilies({familyList(face).first()});
        primary.setPixelSize(int(measureSize));
        primary.setWeight(QFont::Weight(weight));
        const qreal target = measureHeaviness(QRawFont::fromFont(primary, QFontDatabase::Latin));
        // The closest in heaviness; unmeasurable: the nearest weight class.
        // Ties go to the earlier family.
        const auto distance = [&](const Candidate &c) {
            return target > 0 ? std::abs(c.heaviness - target) : qreal(std::abs(c.weight - weight));
        };
        const Candidate *best = &candidates.first();
        for (const Candidate &c : std::as_const(candidates))
            if (distance(c) < distance(*best))
                best = &c;
        const QRawFont source = rawFace(best->family, best->style, QFontDatabase::Greek);
        QByteArray data = cachedRebuild(source, family, weight, cacheDir);
        int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        if (id < 0 && !data.isEmpty()) {
            // A damaged copy: made again.
            data = cachedRebuild(source, family, weight, cacheDir, CacheUse::remake);
            id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        }
        if (id >= 0)
            registered = true;
        else
            qCWarning(lcTheme).noquote() << "Greek face not registered:" << best->family << best->style << "for weight"
                                         << weight;
    }
    return registered ? family : QString();
}

// Appends the Greek fallback of a face: our per-weight family, then the
// first system family (for weights and scripts it leaves out).
void addGreekFallback(AppTypography::Face face, const QStringList &candidates, const QStringList &installed)
{
    const QStringList sources = greekFaces(candidates, installed);
    if (sources.isEmpty())
        return;
    const QString greek = registerGreekFaces(face, sources);
    if (!greek.isEmpty())
        familyList(face).append(greek);
    familyList(face).append(sources.first());
}

QColor resolve(const std::optional<QColor> &color, ColorPair fallback) { return color ? *color : AppColors::p(fallback); }

struct StyleDefaults {
    AppTypography::Face face;
    qreal size;
    int weight;
    qreal letterSpacing;
    qreal height;
    bool muted;
};

// The named styles and the fifteen roles of the text theme.
const QList<QPair<QString, StyleDefaults>> &styleTable()
{
    using F = AppTypography::Face;
    static const QList<QPair<QString, StyleDefaults>> table = {
        {QStringLiteral("display"), {F::Display, 28, 700, -0.6, 1.05, false}},
        {QStringLiteral("ui"), {F::Ui, 14, 500, 0, 1.35, false}},
        {QStringLiteral("sectionTitle"), {F::Ui, 17, 700, -0.2, 1.2, false}},
        {QStringLiteral("overline"), {F::Ui, 11, 600, 1.4, 1.2, true}},
        {QStringLiteral("money"), {F::Display, 28, 700, -1.0, 1.0, false}},
        {QStringLiteral("brandName"), {F::Display, 22, 700, -0.35, 1.05, false}},
        {QStringLiteral("displayLarge"), {F::Display, 40, 700, -0.6, 1.05, false}},
        {QStringLiteral("displayMedium"), {F::Display, 34, 700, -0.6, 1.05, false}},
        {QStringLiteral("displaySmall"), {F::Display, 28, 600, -0.6, 1.05, false}},
        {QStringLiteral("headlineLarge"), {F::Display, 28, 700, -0.6, 1.05, false}},
        {QStringLiteral("headlineMedium"), {F::Display, 24, 600, -0.6, 1.05, false}},
        {QStringLiteral("headlineSmall"), {F::Ui, 22, 700, -0.3, 1.35, false}},
        {QStringLiteral("titleLarge"), {F::Ui, 18, 700, -0.2, 1.35, false}},
        {QStringLiteral("titleMedium"), {F::Ui, 16, 700, -0.15, 1.35, false}},
        {QStringLiteral("titleSmall"), {F::Ui, 14, 700, -0.1, 1.35, false}},
        {QStringLiteral("bodyLarge"), {F::Ui, 16, 500, 0, 1.35, false}},
        {QStringLiteral("bodyMedium"), {F::Ui, 14, 500, 0, 1.35, false}},
        {QStringLiteral("bodySmall"), {F::Ui, 12, 500, 0, 1.35, true}},
        {QStringLiteral("labelLarge"), {F::Ui, 13, 600, 0.1, 1.35, false}},
        {QStringLiteral("labelMedium"), {F::Ui, 12, 600, 0.15, 1.35, false}},
        {QStringLiteral("labelSmall"), {F::Ui, 11, 600, 0.2, 1.35, true}},
    };
    return table;
}

// The weights text of a face is drawn at: those of its styles, and those
// views ask for beside them (selectable service texts in small print are
// regular, 400). Text at another weight takes the nearest.
QList<int> scaleWeights(AppTypography::Face face)
{
    QList<int> weights = face == AppTypography::Ui ? QList<int>{400} : QList<int>{};
    for (const auto &[name, style] : styleTable())
        if (style.face == face && !weights.contains(style.weight))
            weights << style.weight;
    std::sort(weights.begin(), weights.end());
    return weights;
}

const StyleDefaults *findStyle(const QString &name)
{
    for (const auto &[key, value] : styleTable())
        if (key == name)
            return &value;
    return nullptr;
}

QFont makeFont(AppTypography::Face face, qreal size, int weight, qreal letterSpacing, qreal scale)
{
    QFont font;
    font.setFamilies(familyList(face));
    // Qt Quick text takes whole pixel sizes; at least 1 so a tiny scale never
    // turns into Qt's "unset" size.
    font.setPixelSize(std::max(1, int(std::lround(size * scale))));
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Both faces kern some digit pairs; with kerning on, "1111" and "7777"
    // would differ in width and counting figures would jitter. Tabular
    // figures need it off (Qt 6.4 has no per-feature switch).
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TextStyle makeStyle(AppTypography::Face face, qreal size, int weight, qreal letterSpacing, qreal height, QColor color)
{
    return {makeFont(face, size, weight, letterSpacing, AppTypography::scale()), color, height, size};
}

} // namespace

AppTypography *AppTypography::instance()
{
    static AppTypography *typography = new AppTypography; // lives for the process
    return typography;
}

AppTypography *AppTypography::create(QQmlEngine *, QJSEngine *)
{
    loadFonts();
    AppTypography *typography = instance();
    QJSEngine::setObjectOwnership(typography, QJSEngine::CppOwnership);
    return typography;
}

void AppTypography::loadFonts()
{
    // Once per process. The start-up runs it on a thread of its own (the font
    // database is thread-safe); whoever asks meanwhile waits for that run.
    static std::once_flag once;
    std::call_once(once, &AppTypography::registerFaces);
}

void AppTypography::registerFaces()
{
    const QDir dir(QStringLiteral(":/Quilvane/assets/fonts"));
    const QStringList files = dir.entryList({QStringLiteral("*.woff2")}, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        QFile file(dir.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcTheme).noquote() << "Font not readable:" << fileName;
            continue;
        }
        const QByteArray data = file.readAll();
        QString family;
        if (fileName.startsWith(QLatin1String("fraunces-")))
            family = displayFace;
        else if (fileName.startsWith(QLatin1String("outfit-")))
            family = uiFace;
        if (!family.isEmpty() && fileName.contains(QLatin1String("-latin-ext-")))
            family += extSuffix;

        int id = -1;
        if (!family.isEmpty()) {
            id = addRebuiltFace(data, family);
            if (id < 0)
                qCDebug(lcTheme).noquote() << "Font kept as packaged (not rewritable):" << fileName;
        }
        if (id < 0)
            id = QFontDatabase::addApplicationFontFromData(data);
        if (id < 0) {
            qCWarning(lcTheme).noquote() << "Font could not be loaded; the system face stands in:" << fileName;
            continue;
        }
        if (fileName.startsWith(QLatin1String("material-icons"))) {
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (names.isEmpty())
                continue;
            if (fileName.startsWith(QLatin1String("material-icons-outlined")))
                outlinedIconFace = names.first();
            else if (fileName.startsWith(QLatin1String("material-icons-round")))
                iconFace = names.first();
        }
    }

    const QStringList installed = QFontDatabase::families();
    addGreekFallback(Display, displayFallbacks, installed);
    familyList(Display).append(QStringLiteral("serif"));
    addGreekFallback(Ui, uiFallbacks, installed);
    familyList(Ui).append(QStringLiteral("sans-serif"));
}

qreal AppTypography::heaviness(const QRawFont &face) { return measureHeaviness(face); }

qreal AppTypography::scale() { return instance()->m_scale; }

void AppTypography::setScale(qreal scale)
{
    AppTypography *self = instance();
    if (!std::isfinite(scale) || scale <= 0 || qFuzzyCompare(self->m_scale, scale))
        return;
    self->m_scale = scale;
    emit self->scaleChanged();
}

QString AppTypography::displayFamily() { return displayFace; }
QString AppTypography::uiFamily() { return uiFace; }
QString AppTypography::iconFamily() { return iconFace; }
QString AppTypography::outlinedIconFamily() { return outlinedIconFace.isEmpty() ? iconFace : outlinedIconFace; }
QStringList AppTypography::families(Face face) { return familyList(face); }

QFont AppTypography::font(Face face, qreal size, int weight, qreal letterSpacing)
{
    return makeFont(face, size, weight, letterSpacing, scale());
}

TextStyle AppTypography::display(qreal size, std::optional<QColor> color, qreal height, qreal letterSpacing, int weight)
{
    return makeStyle(Display, size, weight, letterSpacing, height, resolve(color, palette::text));
}

TextStyle AppTypography::ui(std::optional<QColor> color, qreal height, qreal letterSpacing, qreal size, int weight)
{
    return makeStyle(Ui, size, weight, letterSpacing, height, resolve(color, palette::text));
}

TextStyle AppTypography::sectionTitle(std::optional<QColor> color)
{
    return ui(resolve(color, palette::text), 1.2, -0.2, 17, 700);
}

TextStyle AppTypography::overline(std::optional<QColor> color)
{
    return ui(resolve(color, palette::textMuted), 1.2, 1.4, 11, 600);
}

TextStyle AppTypography::money(qreal size, std::optional<QColor> color)
{
    return display(size, resolve(color, palette::text), 1.0, -1.0, 700);
}

TextStyle AppTypography::brandName() { return display(22, {}, 1.05, -0.35, 700); }

std::optional<TextStyle> AppTypography::textTheme(const QString &role)
{
    if (!textThemeRoles().contains(role))
        return std::nullopt;
    const StyleDefaults *d = findStyle(role);
    return makeStyle(d->face, d->size, d->weight, d->letterSpacing, d->height,
                     AppColors::p(d->muted ? palette::textMuted : palette::text));
}

QStringList AppTypography::textThemeRoles()
{
    QStringList roles;
    const auto &table = styleTable();
    for (qsizetype i = 6; i < table.size(); ++i)
        roles << table[i].first;
    return roles;
}

QFont AppTypography::make(int face, qreal size, int weight, qreal letterSpacing, qreal scale) const
{
    return makeFont(face == Display ? Display : Ui, size, weight, letterSpacing,
                    std::isfinite(scale) && scale > 0 ? scale : 1.0);
}

QVariantMap AppTypography::styleDefaults(const QString &style) const
{
    const StyleDefaults *d = findStyle(style);
    if (!d)
        d = findStyle(QStringLiteral("ui"));
    // The themes give every role of their text theme AppColors.text (the
    // muted body-small and label-small included); a style outside the text
    // theme (overline) keeps its own colour.
    const bool themeMuted = d->muted && !textThemeRoles().contains(style);
    return {
        {QStringLiteral("face"), int(d->face)}, {QStringLiteral("size"), d->size},
        {QStringLiteral("weight"), d->weight},  {QStringLiteral("letterSpacing"), d->letterSpacing},
        {QStringLiteral("height"), d->height},  {QStringLiteral("muted"), themeMuted},
    };
}

qreal AppTypography::lineHeightFactor(const QFont &font, qreal height) const
{
    const qreal natural = QFontMetricsF(font).height();
    if (natural <= 0 || !std::isfinite(height) || height <= 0)
        return 1.0;
    return height * font.pixelSize() / natural;
}

} // namespace qv::theme
