/*
 * Runs the application's start-up steps in order and releases their resources at shutdown.
 */
#include "main.h"

#include "app.h"

#include <QQuickView>

namespace qv {

QCoro::Task<void> appMain(QQuickView &view)
{
    startWarmUps();
    co_await prepareStartUp();
    showRootView(view);
}

void appShutdown()
{
    releaseAppContainer();
    finishWarmUps();
}

} // namespace qv
