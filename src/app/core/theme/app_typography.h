#pragma once
// Text styles on two faces: "Fraunces" for titles and figures, "Outfit" for
// everything else, both with tabular figures. Every size is multiplied by the
// text scale in force (the user's text size times the desktop's), so a
// text-size change re-lays out every screen that binds to these fonts.
//
// QML uses the AppTypography singleton (core/theme/AppTypography.qml), which
// wraps this object (QML name "Typography") so that bindings calling its
// functions also follow the scale. C++ code uses the static functions here.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QString>
#include <QtQml/qqml.h>

#include <optional>

class QQmlEngine;
class QRawFont;
class QJSEngine;

namespace qv::theme {

// A complete text style: the font (size already scaled), its colour and its
// line height as a multiple of the size.
struct TextStyle {
    QFont font;
    QColor color;
    qreal height = 1.0;
    qreal size = 0; // the unscaled size
};

class AppTypography : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Typography)
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QString displayFamily READ displayFamily CONSTANT)
    Q_PROPERTY(QString uiFamily READ uiFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(QString outlinedIconFamily READ outlinedIconFamily CONSTANT)

public:
    enum Face { Display, Ui };
    Q_ENUM(Face)

    static AppTypography *instance();
    static AppTypography *create(QQmlEngine *, QJSEngine *);

    // Registers the bundled faces once (rewritten for tabular figures, see
    // font_rebuilder.h) and the icon font. Safe to call repeatedly, and from
    // any thread: a call made while another thread loads them waits for it.
    static void loadFonts();

    // The factor applied to every size; changing it emits scaleChanged.
    static qreal scale();
    static void setScale(qreal scale);

    // "Fraunces" / "Outfit" (their fallbacks for Greek and other scripts
    // follow in each font's family list) and the Material icon families:
    // round (filled) and outlined.
    static QString displayFamily();
    static QString uiFamily();
    static QString iconFamily();
    static QString outlinedIconFamily();
    // The families of a face, first the face, then its fallbacks.
    static QStringList families(Face face);

    // How heavy a face's text looks: the stem of "l" (or iota) halfway up,
    // relative to the x-height; comparable across faces where weight classes
    // are not. -1 when it cannot be measured.
    static qreal heaviness(const QRawFont &face);

    // A font of a face at `size` (unscaled) times the scale in force.
    static QFont font(Face face, qreal size, int weight, qreal letterSpacing);

    static TextStyle display(qreal size, std::optional<QColor> color = {}, qreal height = 1.05, qreal letterSpacing = -0.6,
                             int weight = 700);
    static TextStyle ui(std::optional<QColor> color = {}, qreal height = 1.35, qreal letterSpacing = 0, qreal size = 14,
                        int weight = 500);
    static TextStyle sectionTitle(std::optional<QColor> color = {});
    static TextStyle overline(std::optional<QColor> color = {});
    static TextStyle money(qreal size, std::optional<QColor> color = {});
    static TextStyle brandName();
    // One of the fifteen roles of the themes' text theme by its name
    // ("displayLarge" ... "labelSmall"); nothing for an unknown name.
    static std::optional<TextStyle> textTheme(const QString &role);
    static QStringList textThemeRoles();

    // For QML (the AppTypography singleton passes the scale it read, so that
    // its bindings follow scale changes).
    Q_INVOKABLE QFont make(int face, qreal size, int weight, qreal letterSpacing, qreal scale) const;
    // The style's defaults as views get them from the themes: {face, size,
    // weight, letterSpacing, height, muted}; muted (AppColors.textMuted rather
    // than AppColors.text) holds for the overline only, since the themes give
    // every role of their text theme AppColors.text.
    Q_INVOKABLE QVariantMap styleDefaults(const QString &style) const;
    // Qt's proportional line height that gives `height` × the font's size.
    Q_INVOKABLE qreal lineHeightFactor(const QFont &font, qreal height) const;

signals:
    void scaleChanged();

private:
    AppTypography() = default;
    static void registerFaces();
    qreal m_scale = 1.0;
};

} // namespace qv::theme
