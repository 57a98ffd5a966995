/*
 * Turns off Qt's wait before window updates through the environment, unless that variable already
 * exists, even empty.
 */
#include "frame_pacing.h"

#include <QByteArray>
#include <QtGlobal>

namespace qv::motion {

void prepareFramePacing()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", QByteArray("0"));
}

} // namespace qv::motion
