#pragma once
// The state holder of the appearance choices. Its state starts as
// (system, standard) and becomes the stored choices once they have been read;
// setTheme/setTextSize change it at once and then store the choice. A choice
// the user makes before the stored ones arrive is kept (the late read does not
// overwrite it). Store failures never surface.

#include "core/theme/appearance.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace qv::theme {

class AppearanceNotifier : public QObject {
    Q_OBJECT

public:
    // Starts the restore (not awaited by anyone).
    explicit AppearanceNotifier(QObject *parent = nullptr);

    const AppearanceSettings &state() const { return m_state; }
    bool restoreFinished() const { return m_restoreFinished; }

    QCoro::Task<void> setTheme(AppThemeChoice theme);
    QCoro::Task<void> setTextSize(TextSizeChoice textSize);

signals:
    // On every assignment of the state, also of an equal value.
    void stateChanged(const qv::theme::AppearanceSettings &previous, const qv::theme::AppearanceSettings &next);
    // The restore has ended (read or failed).
    void restored();

private:
    QCoro::Task<void> _restore();
    void assign(const AppearanceSettings &next);

    AppearanceSettings m_state;
    bool m_themeChosen = false;
    bool m_textSizeChosen = false;
    bool m_restoreFinished = false;
};

// The one notifier of the process, created on first use (which starts the restore).
AppearanceNotifier &appearanceProvider();

} // namespace qv::theme
