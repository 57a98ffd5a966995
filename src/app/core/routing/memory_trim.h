#pragma once
// Gives memory back after a page of a router stack has gone. A popped screen
// frees its objects, but the JavaScript heap keeps their wrappers until its
// next collection, and the C library keeps the freed pages in the process
// (the objects are small and scattered, so the heap's top rarely frees up).
// Once the page is gone and no stack moves, the engine collects its garbage
// and the C library returns every whole free page: about 10 MiB of 129 after
// a walk through every screen (bench/README.md).
//
//   RouteStackView: Component.onCompleted: MemoryTrim.watchStack(view)
//   RoutePage:      Component.onCompleted: MemoryTrim.watchPage(page)
//
// It never runs during a transition: a page going starts a short pause, and
// a transition running when it ends puts the trim off until no watched stack
// is busy. A burst of pages going (a stack cleared, a sign-out) makes one trim.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class MemoryTrim : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Trims done so far (for tests).
    Q_PROPERTY(int trims READ trims NOTIFY trimmed)

public:
    // The pause between a page going and the trim: long enough for the
    // page's scene graph nodes to go with the next frame.
    static constexpr int settleMs = 250;

    // One per engine: the engine's garbage is collected.
    static MemoryTrim *create(QQmlEngine *engine, QJSEngine *);

    // A stack whose transitions put the trim off (its `busy` property).
    Q_INVOKABLE void watchStack(QObject *stack);
    // A page whose end starts the pause before a trim.
    Q_INVOKABLE void watchPage(QObject *page);

    int trims() const { return m_trims; }
    // Whether a watched stack is in a transition.
    bool transitionRunning() const;

signals:
    void trimmed();

private slots:
    // A watched stack's `busy` changed.
    void stackBusyChanged();

private:
    explicit MemoryTrim(QQmlEngine *engine);
    void pageGone();
    void trimWhenIdle();
    void trim();

    QPointer<QQmlEngine> m_engine;
    QList<QPointer<QObject>> m_stacks;
    QTimer m_pause;
    bool m_waiting = false; // a trim is due once no stack is busy
    int m_trims = 0;
};
