/*
 * Turns the colours of AppColors into a ThemeData for one brightness, with a QPalette inside it.
 * The AppColors getters follow a shared dark flag, so what a build yields depends on that flag
 * while it runs. `build` sets the flag for the length of one build, while the property getters of
 * the singleton read it as it stands. The singleton holds no colours of its own and passes on the
 * palette change signal, upon which QML bindings read the getters again.
 */
#include "app_theme.h"

#include "app_colors.h"

#include <QQmlEngine>

namespace qv::theme {

namespace {

// The old flag is read in the initialiser, before the body overwrites it. With light in force,
// `build(true)` stores false, sets true, and the destructor sets false again. Copying is off
// because a second destructor would write the old value back once more.
class DarkFlagScope {
public:
    explicit DarkFlagScope(bool dark) : m_previous(AppColors::isDark()) { AppColors::setDark(dark, false); }
    ~DarkFlagScope() { AppColors::setDark(m_previous, false); }
    DarkFlagScope(const DarkFlagScope &) = delete;
    DarkFlagScope &operator=(const DarkFlagScope &) = delete;

private:
    bool m_previous;
};

// The text colour on the accent: white on the light teal, a deep teal on the
// bright dark-theme teal (its tone-20 partner), for contrast in both.
QColor onPrimaryColor(bool dark) { return dark ? QColor(0xFF003731) : QColor(Qt::white); }

// Reads `t` as well as AppColors, so the colours of `t` must be filled in first, and the dark flag
// must match the brightness `t` was built for.
QPalette makePalette(const ThemeData &t)
{
    QPalette p;
    const QColor muted = AppColors::textMuted();
    const QColor soft = AppColors::textSoft();
    // The same colours for both groups, so controls don't change when their window loses focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, t.pageBackground);
        p.setColor(group, QPalette::WindowText, t.onSurface);
        p.setColor(group, QPalette::Base, t.surface);
        p.setColor(group, QPalette::AlternateBase, AppColors::muted());
        p.setColor(group, QPalette::Text, t.onSurface);
        p.setColor(group, QPalette::PlaceholderText, soft);
        p.setColor(group, QPalette::Button, t.surface);
        p.setColor(group, QPalette::ButtonText, t.onSurface);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Highlight, t.primary);
        p.setColor(group, QPalette::HighlightedText, t.onPrimary);
        p.setColor(group, QPalette::ToolTipBase, AppColors::navy());
        p.setColor(group, QPalette::ToolTipText, Qt::white);
        p.setColor(group, QPalette::Link, AppColors::tealDark());
        p.setColor(group, QPalette::Light, t.surface);
        p.setColor(group, QPalette::Midlight, t.divider);
        p.setColor(group, QPalette::Mid, t.outline);
        p.setColor(group, QPalette::Dark, muted);
        p.setColor(group, QPalette::Shadow, AppColors::navy());
    }
    // Roles not set for Disabled keep the values of a default QPalette.
    p.setColor(QPalette::Disabled, QPalette::Window, t.pageBackground);
    p.setColor(QPalette::Disabled, QPalette::Base, AppColors::muted());
    p.setColor(QPalette::Disabled, QPalette::Button, AppColors::muted());
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, soft);
    p.setColor(QPalette::Disabled, QPalette::Highlight, AppColors::border());
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, soft);
    return p;
}

// `dark` only fills the field and picks `onPrimary`; the other colours follow the AppColors flag,
// so callers must pass the flag's current value or set it first.
ThemeData buildInForce(bool dark)
{
    ThemeData t;
    t.dark = dark;
    t.seed = AppColors::teal();
    t.primary = AppColors::teal();
    t.onPrimary = onPrimaryColor(dark);
    t.primaryContainer = AppColors::tealSoft();
    t.onPrimaryContainer = AppColors::tealDark();
    t.surface = AppColors::surface();
    t.onSurface = AppColors::text();
    t.onSurfaceVariant = AppColors::textMuted();
    t.outline = AppColors::border();
    t.error = AppColors::red();
    t.pageBackground = AppColors::background();
    t.appBarBackground = AppColors::surface();
    t.appBarForeground = AppColors::text();
    t.cardFill = AppColors::surface();
    t.cardOutline = AppColors::border();
    t.divider = AppColors::border();
    t.bottomSheetBackground = AppColors::surface();
    t.snackBarBackground = AppColors::navy();
    t.snackBarForeground = Qt::white;
    t.navigationBackground = AppColors::surface();
    t.navigationIndicator = AppColors::tealSoft();
    t.navigationSelected = AppColors::tealDark();
    t.navigationUnselected = AppColors::textMuted();
    // Last, since `makePalette` reads the fields above.
    t.palette = makePalette(t);
    return t;
}

} // namespace

AppTheme::AppTheme() { connect(AppColors::instance(), &AppColors::paletteChanged, this, &AppTheme::themeChanged); }

AppTheme *AppTheme::instance()
{
    static AppTheme *theme = new AppTheme; // lives for the process
    return theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    AppTheme *theme = instance();
    // Without this the QML engine could delete the object that `instance` keeps handing out.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

ThemeData AppTheme::build(bool dark)
{
    // The flag is restored on every way out, exceptions included.
    DarkFlagScope scope(dark);
    // The result is complete before `scope` ends and puts the flag back.
    return buildInForce(dark);
}

AppTheme::StatusBarStyle AppTheme::overlay() { return AppColors::isDark() ? LightStatusBar : DarkStatusBar; }

// Built anew on each read, so it can't go stale after a flip.
QPalette AppTheme::palette() const { return buildInForce(AppColors::isDark()).palette; }

QColor AppTheme::onPrimary() const { return onPrimaryColor(AppColors::isDark()); }

} // namespace qv::theme
