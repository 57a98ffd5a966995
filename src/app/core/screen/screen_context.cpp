/*
 * Ties one context to each engine by making it a named direct child: the engine deletes it, and
 * of() finds it again by that name. A repeated install reuses the child and swaps its two
 * pointers, which are weak and turn null when their objects go.
 */
#include "core/screen/screen_context.h"

#include "core/routing/router.h"
#include "core/state/provider_container.h"

#include <QQmlEngine>

namespace qv {

namespace {
const QString contextName = QStringLiteral("qv::ScreenContext");
}

ScreenContext::ScreenContext(QQmlEngine &engine) : QObject(&engine) { setObjectName(contextName); }

void ScreenContext::install(QQmlEngine &engine, state::Container *container, routing::Router *router)
{
    ScreenContext *context = of(&engine);
    if (!context)
        context = new ScreenContext(engine);
    context->m_container = container;
    context->m_router = router;
}

ScreenContext *ScreenContext::of(const QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    return engine->findChild<ScreenContext *>(contextName, Qt::FindDirectChildrenOnly);
}

state::Container *ScreenContext::container() const { return m_container; }

routing::Router *ScreenContext::router() const { return m_router; }

} // namespace qv
