#pragma once
// The state holder of the appearance choices. Its state starts as
// (system, standard) and becomes the stored choices once they have been read;
// setTheme/setTextSize change it at once and then store the choice. A choice
// the user makes before the stored ones arrive is kept (the late read does not
// overwrite it). Store failures never surface.

#include "core/state/provider_container.h"
#include "core/theme/appearance.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace qv::theme {

class AppearanceNotifier : public state::StateNotifier<AppearanceSettings> {
    Q_OBJECT

public:
    AppearanceNotifier() : StateNotifier(AppearanceSettings{}) {}

    bool restoreFinished() const { return m_restoreFinished; }

    QCoro::Task<void> setTheme(AppThemeChoice theme);
    QCoro::Task<void> setTextSize(TextSizeChoice textSize);

signals:
    // The restore has ended (read or failed).
    void restored();

protected:
    // Starts the restore (not awaited by anyone) once in its container.
    void start() override;

private:
    QCoro::Task<void> _restore();

    bool m_themeChosen = false;
    bool m_textSizeChosen = false;
    bool m_restoreFinished = false;
};

// The state holder of the appearance choices; created on first use, which
// starts the restore, and kept for the life of the container.
inline const state::NotifierProvider<AppearanceNotifier> appearanceProvider;

} // namespace qv::theme
