#include "memory_trim.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The stack's transition flag, and its change signal.
const char *const busyProperty = "busy";
} // namespace

MemoryTrim::MemoryTrim(QQmlEngine *engine) : QObject(nullptr), m_engine(engine)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(settleMs);
    connect(&m_pause, &QTimer::timeout, this, &MemoryTrim::trimWhenIdle);
}

MemoryTrim *MemoryTrim::create(QQmlEngine *engine, QJSEngine *)
{
    // The engine owns its singleton and deletes it with itself.
    return new MemoryTrim(engine);
}

void MemoryTrim::watchStack(QObject *stack)
{
    if (!stack)
        return;
    const QMetaObject *meta = stack->metaObject();
    const int index = meta->indexOfProperty(busyProperty);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    for (const QPointer<QObject> &known : std::as_const(m_stacks))
        if (known == stack)
            return;
    m_stacks.append(stack);
    const QMetaMethod settled = staticMetaObject.method(staticMetaObject.indexOfMethod("stackBusyChanged()"));
    connect(stack, meta->property(index).notifySignal(), this, settled);
    // A stack that goes in the middle of its transition holds nothing back.
    connect(stack, &QObject::destroyed, this, [this, stack] {
        m_stacks.removeIf([stack](const QPointer<QObject> &s) { return s.isNull() || s == stack; });
        stackBusyChanged();
    });
}

void MemoryTrim::watchPage(QObject *page)
{
    if (page)
        connect(page, &QObject::destroyed, this, &MemoryTrim::pageGone, Qt::UniqueConnection);
}

bool MemoryTrim::transitionRunning() const
{
    for (const QPointer<QObject> &stack : m_stacks)
        if (stack && stack->property(busyProperty).toBool())
            return true;
    return false;
}

void MemoryTrim::pageGone()
{
    // Another page going before the pause is over makes one trim of both.
    m_pause.start();
}

void MemoryTrim::stackBusyChanged()
{
    // A trim put off by a transition: after a pause once all stacks rest.
    if (m_waiting && !transitionRunning()) {
        m_waiting = false;
        m_pause.start();
    }
}

void MemoryTrim::trimWhenIdle()
{
    if (transitionRunning()) {
        m_waiting = true;
        return;
    }
    trim();
}

void MemoryTrim::trim()
{
    // The closed pages' wrappers and whatever only they referred to.
    if (m_engine)
        m_engine->collectGarbage();
#if defined(__GLIBC__)
    // Every whole free page of every arena goes back to the system.
    malloc_trim(0);
#endif
    ++m_trims;
    emit trimmed();
}
