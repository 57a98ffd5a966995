#pragma once
// The palette: every colour of the interface is a pair of a light and a dark
// member, and one process-wide flag picks the member in force. QML binds to
// the properties of the singleton; flipping the flag emits paletteChanged, so
// every binding repaints in place (screens are never re-created for it).

#include <QColor>
#include <QObject>
#include <QRgb>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace qv::theme {

struct ColorPair {
    QRgb light;
    QRgb dark;
    constexpr bool operator==(const ColorPair &) const = default;
};

// The palette's pairs, by name (C++ code picks one with AppColors::p).
namespace palette {
inline constexpr ColorPair background{0xFFF4F6F8, 0xFF0A1220};
inline constexpr ColorPair surface{0xFFFFFFFF, 0xFF121C2D};
inline constexpr ColorPair border{0xFFE6EAF0, 0xFF24324A};
inline constexpr ColorPair text{0xFF0F172A, 0xFFE7EDF6};
inline constexpr ColorPair textMuted{0xFF64748B, 0xFF9AA8BD};
inline constexpr ColorPair textSoft{0xFF94A3B8, 0xFF6B7A92};
inline constexpr ColorPair navy{0xFF0F1C2E, 0xFF1D2C45};
inline constexpr ColorPair navySoft{0xFF1B2A40, 0xFF26385A};
inline constexpr ColorPair ink{0xFF0F1C2E, 0xFFC9D4E5};
inline constexpr ColorPair teal{0xFF14B8A6, 0xFF2DD4BF};
inline constexpr ColorPair tealDark{0xFF0D9488, 0xFF2DD4BF};
inline constexpr ColorPair tealSoft{0xFFE6FAF7, 0xFF0F2E2D};
inline constexpr ColorPair blue{0xFF3B82F6, 0xFF60A5FA};
inline constexpr ColorPair blueSoft{0xFFEFF6FF, 0xFF132640};
inline constexpr ColorPair orange{0xFFF59E0B, 0xFFFBBF24};
inline constexpr ColorPair orangeSoft{0xFFFFF7ED, 0xFF33260F};
inline constexpr ColorPair purple{0xFF8B5CF6, 0xFFA78BFA};
inline constexpr ColorPair purpleSoft{0xFFF5F3FF, 0xFF251F3D};
inline constexpr ColorPair green{0xFF16A34A, 0xFF4ADE80};
inline constexpr ColorPair greenSoft{0xFFDCFCE7, 0xFF10301E};
inline constexpr ColorPair red{0xFFEF4444, 0xFFF87171};
inline constexpr ColorPair redSoft{0xFFFEE2E2, 0xFF3A1A1E};
inline constexpr ColorPair pink{0xFFEC4899, 0xFFF472B6};
inline constexpr ColorPair muted{0xFFF1F5F9, 0xFF1A2639};
inline constexpr ColorPair indigoSoft{0xFFEEF2FF, 0xFF1D2142};
inline constexpr ColorPair proCard{0xFFE0F2FE, 0xFF12263A};
inline constexpr ColorPair skeleton{0xFFE9EDF2, 0xFF1C283B};
inline constexpr ColorPair skeletonHighlight{0xFFF6F8FA, 0xFF263449};
} // namespace palette

class AppColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY isDarkChanged)
    // True only while a theme flip is being announced: colour animations that
    // follow a control's state turn off then, so the whole screen changes in
    // one frame with no cross-fade.
    Q_PROPERTY(bool flipping READ flipping NOTIFY flippingChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor border READ border NOTIFY paletteChanged)
    Q_PROPERTY(QColor text READ text NOTIFY paletteChanged)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSoft READ textSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor navy READ navy NOTIFY paletteChanged)
    Q_PROPERTY(QColor navySoft READ navySoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY paletteChanged)
    Q_PROPERTY(QColor teal READ teal NOTIFY paletteChanged)
    Q_PROPERTY(QColor tealDark READ tealDark NOTIFY paletteChanged)
    Q_PROPERTY(QColor tealSoft READ tealSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor blue READ blue NOTIFY paletteChanged)
    Q_PROPERTY(QColor blueSoft READ blueSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor orange READ orange NOTIFY paletteChanged)
    Q_PROPERTY(QColor orangeSoft READ orangeSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor purple READ purple NOTIFY paletteChanged)
    Q_PROPERTY(QColor purpleSoft READ purpleSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor green READ green NOTIFY paletteChanged)
    Q_PROPERTY(QColor greenSoft READ greenSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor red READ red NOTIFY paletteChanged)
    Q_PROPERTY(QColor redSoft READ redSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor pink READ pink NOTIFY paletteChanged)
    Q_PROPERTY(QColor muted READ muted NOTIFY paletteChanged)
    Q_PROPERTY(QColor indigoSoft READ indigoSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor proCard READ proCard NOTIFY paletteChanged)
    Q_PROPERTY(QColor skeleton READ skeleton NOTIFY paletteChanged)
    Q_PROPERTY(QColor skeletonHighlight READ skeletonHighlight NOTIFY paletteChanged)

public:
    static AppColors *instance();
    static AppColors *create(QQmlEngine *, QJSEngine *);

    // The global dark flag. Setting it to a new value emits isDarkChanged and
    // paletteChanged (in that order); an equal value emits nothing. A quiet
    // change (notify false) is for a theme build that puts the flag back
    // before returning, so bindings are not woken twice for nothing.
    static bool isDark();
    static void setDark(bool dark, bool notify = true);
    bool flipping() const { return m_flipping; }

    // The member of `pair` for the flag in force.
    static QColor p(ColorPair pair);
    static QColor p(QRgb light, QRgb dark) { return p(ColorPair{light, dark}); }

    // Every pair of the palette with its name, in the palette's order.
    static const QList<QPair<const char *, ColorPair>> &all();

    static QColor background() { return p(palette::background); }
    static QColor surface() { return p(palette::surface); }
    static QColor border() { return p(palette::border); }
    static QColor text() { return p(palette::text); }
    static QColor textMuted() { return p(palette::textMuted); }
    static QColor textSoft() { return p(palette::textSoft); }
    static QColor navy() { return p(palette::navy); }
    static QColor navySoft() { return p(palette::navySoft); }
    static QColor ink() { return p(palette::ink); }
    static QColor teal() { return p(palette::teal); }
    static QColor tealDark() { return p(palette::tealDark); }
    static QColor tealSoft() { return p(palette::tealSoft); }
    static QColor blue() { return p(palette::blue); }
    static QColor blueSoft() { return p(palette::blueSoft); }
    static QColor orange() { return p(palette::orange); }
    static QColor orangeSoft() { return p(palette::orangeSoft); }
    static QColor purple() { return p(palette::purple); }
    static QColor purpleSoft() { return p(palette::purpleSoft); }
    static QColor green() { return p(palette::green); }
    static QColor greenSoft() { return p(palette::greenSoft); }
    static QColor red() { return p(palette::red); }
    static QColor redSoft() { return p(palette::redSoft); }
    static QColor pink() { return p(palette::pink); }
    static QColor muted() { return p(palette::muted); }
    static QColor indigoSoft() { return p(palette::indigoSoft); }
    static QColor proCard() { return p(palette::proCard); }
    static QColor skeleton() { return p(palette::skeleton); }
    static QColor skeletonHighlight() { return p(palette::skeletonHighlight); }

signals:
    void isDarkChanged();
    void paletteChanged();
    void flippingChanged();

private:
    AppColors() = default;
    void setDarkImpl(bool dark, bool notify);
    bool m_dark = false;
    bool m_flipping = false;
};

} // namespace qv::theme
