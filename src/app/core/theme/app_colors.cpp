/*
 * Holds the one palette object, which both C++ and QML share, and resolves each colour pair
 * against its dark flag. The static calls go through instance(), so a flip made from C++ also
 * reaches the QML bindings.
 */
#include "app_colors.h"

#include <QQmlEngine>

namespace qv::theme {

AppColors *AppColors::instance()
{
    static AppColors *colors = new AppColors; // lives for the process
    return colors;
}

AppColors *AppColors::create(QQmlEngine *, QJSEngine *)
{
    AppColors *colors = instance();
    // Without this the QML engine would take ownership of the returned object and delete it on
    // shutdown, while instance() still hands out the pointer.
    QJSEngine::setObjectOwnership(colors, QJSEngine::CppOwnership);
    return colors;
}

bool AppColors::isDark() { return instance()->m_dark; }

void AppColors::setDark(bool dark, bool notify) { instance()->setDarkImpl(dark, notify); }

void AppColors::setDarkImpl(bool dark, bool notify)
{
    if (m_dark == dark)
        return;
    // Stored before any signal, since bindings woken by paletteChanged read the flag again through
    // p().
    m_dark = dark;
    if (!notify)
        return;
    // Raised and announced ahead of the colour signals, so animations are already off when the
    // colours change.
    m_flipping = true;
    emit flippingChanged();
    emit isDarkChanged();
    emit paletteChanged();
    m_flipping = false;
    emit flippingChanged();
}

// With the flag set, palette::text gives 0xFFE7EDF6, otherwise 0xFF0F172A; fromRgba keeps the
// alpha byte, which QColor(QRgb) would ignore.
QColor AppColors::p(ColorPair pair) { return QColor::fromRgba(isDark() ? pair.dark : pair.light); }

const QList<QPair<const char *, ColorPair>> &AppColors::all()
{
    // Filled by hand: a pair added to the palette namespace appears here only once it is listed
    // too.
    static const QList<QPair<const char *, ColorPair>> pairs = {
        {"background", palette::background},
        {"surface", palette::surface},
        {"border", palette::border},
        {"text", palette::text},
        {"textMuted", palette::textMuted},
        {"textSoft", palette::textSoft},
        {"navy", palette::navy},
        {"navySoft", palette::navySoft},
        {"ink", palette::ink},
        {"teal", palette::teal},
        {"tealDark", palette::tealDark},
        {"tealSoft", palette::tealSoft},
        {"blue", palette::blue},
        {"blueSoft", palette::blueSoft},
        {"orange", palette::orange},
        {"orangeSoft", palette::orangeSoft},
        {"purple", palette::purple},
        {"purpleSoft", palette::purpleSoft},
        {"green", palette::green},
        {"greenSoft", palette::greenSoft},
        {"red", palette::red},
        {"redSoft", palette::redSoft},
        {"pink", palette::pink},
        {"muted", palette::muted},
        {"indigoSoft", palette::indigoSoft},
        {"proCard", palette::proCard},
        {"skeleton", palette::skeleton},
        {"skeletonHighlight", palette::skeletonHighlight},
    };
    return pairs;
}

} // namespace qv::theme
