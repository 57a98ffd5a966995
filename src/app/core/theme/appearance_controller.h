#pragma once
// Joins the user's appearance choices with the desktop's settings and applies
// the result: the palette's dark flag (AppColors.isDark) and the text scale of
// every font (AppTypography), both updated in place whenever a choice or a
// desktop setting changes. Screens bind to AppColors/AppTypography and so
// repaint and re-lay out live; nothing is re-created.
//
// QML: the AppearanceController singleton (current choices, effective values,
// setTheme/setTextSize for the appearance screen). prepareEngine installs the
// theme and makes the controller follow the appearance holder of the engine's
// container.

#include "core/theme/appearance.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

namespace qv::state {
class Container;
}

namespace qv::theme {

class AppearanceNotifier;
class DesktopSettings;

class AppearanceController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int theme READ theme NOTIFY settingsChanged)
    Q_PROPERTY(int textSize READ textSize NOTIFY settingsChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY effectiveChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY effectiveChanged)
    Q_PROPERTY(double systemTextScale READ systemTextScale NOTIFY effectiveChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY effectiveChanged)

public:
    // Follows `notifier` and `desktop` (neither owned) and applies at once.
    AppearanceController(AppearanceNotifier &notifier, DesktopSettings &desktop, QObject *parent = nullptr);

    // The application's controller, on the portal and, once follow() has been
    // called, on a container's appearance holder (the defaults until then).
    static AppearanceController *instance();
    // Follows `notifier` from now on (the holder of another container).
    void follow(AppearanceNotifier &notifier);
    static AppearanceController *create(QQmlEngine *, QJSEngine *);

    int theme() const; // an AppThemeChoice
    int textSize() const; // a TextSizeChoice
    bool dark() const { return m_dark; }
    double textScale() const { return m_textScale; }
    double systemTextScale() const;
    bool reducedMotion() const;

    // The effective brightness for a choice and the desktop's preference.
    static bool resolveDark(AppThemeChoice choice, bool desktopPrefersDark);

    // For the appearance screen. Unknown values are ignored.
    Q_INVOKABLE void setTheme(int theme);
    Q_INVOKABLE void setTextSize(int textSize);
    // The text scale that `textSize` would give (each size row previews itself).
    Q_INVOKABLE double previewScale(int textSize) const;

signals:
    void settingsChanged();
    void effectiveChanged();

private:
    explicit AppearanceController(DesktopSettings &desktop, QObject *parent = nullptr);
    void apply();

    QPointer<AppearanceNotifier> m_notifier;
    QPointer<DesktopSettings> m_desktop;
    bool m_dark = false;
    double m_textScale = 1.0;
    bool m_applied = false;
};

// What the root view needs before loading QML, the fonts apart
// (AppTypography::loadFonts): the Basic controls style, and the controller
// that keeps the dark flag and the text scale current; with a container, the
// controller follows its appearance holder.
void installTheme(QQmlEngine &engine, state::Container *container = nullptr);

} // namespace qv::theme
