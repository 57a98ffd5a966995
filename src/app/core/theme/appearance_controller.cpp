/*
 * Works out the effective dark flag and text scale from the appearance holder and the desktop
 * settings, and pushes them into AppColors and AppTypography. A change signal from either source
 * ends in apply(), which reads both afresh, so their order does not matter. The setters only hand
 * a choice to the holder; its effect comes back through stateChanged. installTheme does the
 * process-wide set-up and then points the shared controller at a container's holder.
 */
#include "appearance_controller.h"

#include "app_colors.h"
#include "app_typography.h"
#include "appearance_notifier.h"
#include "button_keys.h"
#include "control_accessible.h"
#include "desktop_settings.h"
#include "focus_return.h"
#include "core/utils/detached.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace qv::theme {

AppearanceController::AppearanceController(AppearanceNotifier &notifier, DesktopSettings &desktop, QObject *parent)
    : AppearanceController(desktop, parent)
{
    // The delegated constructor has already applied the default choices; this applies again with
    // the state of the holder.
    follow(notifier);
}

AppearanceController::AppearanceController(DesktopSettings &desktop, QObject *parent) : QObject(parent), m_desktop(&desktop)
{
    connect(&desktop, &DesktopSettings::changed, this, &AppearanceController::apply);
    apply();
}

void AppearanceController::follow(AppearanceNotifier &notifier)
{
    // A destroyed holder has cleared the QPointer, so a new one that happens to get the same
    // address is still followed.
    if (m_notifier == &notifier)
        return;
    // The previous holder may live on in its container; left connected, its changes would keep
    // triggering apply() here.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = &notifier;
    connect(&notifier, &state::NotifierBase::stateChanged, this, [this] {
        emit settingsChanged();
        apply();
    });
    emit settingsChanged();
    apply();
}

AppearanceController *AppearanceController::instance()
{
    // Lives for the process.
    static AppearanceController *controller = new AppearanceController(*DesktopSettings::instance());
    return controller;
}

AppearanceController *AppearanceController::create(QQmlEngine *, QJSEngine *)
{
    AppearanceController *controller = instance();
    // The engine would otherwise own the object returned by a singleton factory and delete it on
    // shutdown, leaving the static pointer in instance() dangling.
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

int AppearanceController::theme() const { return int(m_notifier ? m_notifier->state().theme : AppThemeChoice::system); }

int AppearanceController::textSize() const { return int(m_notifier ? m_notifier->state().textSize : TextSizeChoice::standard); }

double AppearanceController::systemTextScale() const { return m_desktop ? m_desktop->textScale() : 1.0; }

bool AppearanceController::reducedMotion() const { return m_desktop && m_desktop->reducedMotion(); }

bool AppearanceController::resolveDark(AppThemeChoice choice, bool desktopPrefersDark)
{
    switch (choice) {
    case AppThemeChoice::light:
        return false;
    case AppThemeChoice::dark:
        return true;
    case AppThemeChoice::system:
        break;
    }
    return desktopPrefersDark;
}

void AppearanceController::apply()
{
    // Without a holder, or after it has been destroyed, the default choices (system, standard)
    // apply.
    const AppearanceSettings settings = m_notifier ? m_notifier->state() : AppearanceSettings{};
    const bool dark = resolveDark(settings.theme, m_desktop && m_desktop->prefersDark());
    const double scale = appTextScaler(systemTextScale(), settings.textSize);
    // m_applied makes the first run count as a change even when it yields the initial values,
    // false and 1.0.
    const bool changed = !m_applied || dark != m_dark || scale != m_textScale;
    m_applied = true;
    m_dark = dark;
    m_textScale = scale;
    // Colours and sizes flip in the same turn, so the next frame shows both.
    AppColors::setDark(dark);
    AppTypography::setScale(scale);
    if (changed)
        emit effectiveChanged();
}

void AppearanceController::setTheme(int theme)
{
    // QML passes a plain int, so the range is checked before the cast. The bounds are the first
    // and last enumerators and must move if a choice is added outside them.
    if (!m_notifier || theme < int(AppThemeChoice::system) || theme > int(AppThemeChoice::dark))
        return;
    detach(m_notifier->setTheme(AppThemeChoice(theme)), "theme choice");
}

void AppearanceController::setTextSize(int textSize)
{
    if (!m_notifier || textSize < int(TextSizeChoice::small) || textSize > int(TextSizeChoice::extraLarge))
        return;
    detach(m_notifier->setTextSize(TextSizeChoice(textSize)), "text size choice");
}

double AppearanceController::previewScale(int textSize) const
{
    // Unlike the setter, an unknown size is not dropped but previewed as standard. textScaleFor
    // leaves the recorded desktop factor alone.
    if (textSize < int(TextSizeChoice::small) || textSize > int(TextSizeChoice::extraLarge))
        textSize = int(TextSizeChoice::standard);
    return textScaleFor(systemTextScale(), TextSizeChoice(textSize));
}

void installTheme(QQmlEngine &, state::Container *container)
{
    static bool styled = false;
    if (!styled) {
        styled = true;
        // Our controls restyle the Basic style; it must be chosen before any control loads.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }
    ButtonKeys::install();
    FocusReturn::install();
    ControlAccessible::install();
    AppearanceController *controller = AppearanceController::instance();
    // The controller is shared, so the container passed last is the one whose choices apply.
    if (container)
        controller->follow(container->notifier(appearanceProvider));
}

} // namespace qv::theme
