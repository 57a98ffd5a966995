/*
 * Keeps one process-wide flag in step with the desktop's reduced-motion setting and hands the same
 * object to C++ callers and to QML.
 */
#include "motion_settings.h"

#include "desktop_settings.h"

#include <QQmlEngine>

namespace qv::theme {

Motion::Motion()
{
    DesktopSettings *desktop = DesktopSettings::instance();
    m_reduced = desktop->reducedMotion();
    connect(desktop, &DesktopSettings::changed, this, [this, desktop] {
        // Compared first, so that bindings are told only of a real flip.
        if (desktop->reducedMotion() == m_reduced)
            return;
        m_reduced = desktop->reducedMotion();
        emit reducedChanged();
    });
}

Motion *Motion::instance()
{
    static Motion *motion = new Motion; // lives for the process
    return motion;
}

Motion *Motion::create(QQmlEngine *, QJSEngine *)
{
    Motion *motion = instance();
    // Otherwise the engine could delete the object that instance() still hands out.
    QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
    return motion;
}

bool Motion::reduced() { return instance()->m_reduced; }

} // namespace qv::theme
