#pragma once
// Frames that keep content readable on wide windows, and the window widths at
// which the layout changes. Every size clamps at 0.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
class QQuickWindow;

namespace qv::layout {

inline constexpr qreal wideBreakpoint = 900; // framed screens, navigation rail
inline constexpr qreal extendedRailBreakpoint = 1200;
inline constexpr qreal wideFrameMaxWidth = 860;
inline constexpr qreal readableMaxWidth = 760;

bool isWide(qreal screenWidth);
bool hasExtendedRail(qreal screenWidth);
// The width of a framed screen: the whole window below the breakpoint, else
// at most maxWidth.
qreal wideFrameChildWidth(qreal screenWidth, qreal maxWidth = wideFrameMaxWidth);
// The background showing on each side of a framed screen.
qreal wideFrameMargin(qreal screenWidth, qreal maxWidth = wideFrameMaxWidth);
qreal readableChildWidth(qreal availableWidth, qreal maxWidth = readableMaxWidth);

} // namespace qv::layout

// For QML: the same arithmetic.
class FrameMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal wideBreakpoint READ wideBreakpoint CONSTANT)
    Q_PROPERTY(qreal extendedRailBreakpoint READ extendedRailBreakpoint CONSTANT)
    Q_PROPERTY(qreal wideFrameMaxWidth READ wideFrameMaxWidth CONSTANT)
    Q_PROPERTY(qreal readableMaxWidth READ readableMaxWidth CONSTANT)

public:
    static FrameMetrics *create(QQmlEngine *, QJSEngine *);

    qreal wideBreakpoint() const { return qv::layout::wideBreakpoint; }
    qreal extendedRailBreakpoint() const { return qv::layout::extendedRailBreakpoint; }
    qreal wideFrameMaxWidth() const { return qv::layout::wideFrameMaxWidth; }
    qreal readableMaxWidth() const { return qv::layout::readableMaxWidth; }

    Q_INVOKABLE bool isWide(qreal screenWidth) const { return qv::layout::isWide(screenWidth); }
    Q_INVOKABLE bool hasExtendedRail(qreal w) const { return qv::layout::hasExtendedRail(w); }
    Q_INVOKABLE qreal wideFrameChildWidth(qreal screenWidth, qreal maxWidth) const
    {
        return qv::layout::wideFrameChildWidth(screenWidth, maxWidth);
    }
    Q_INVOKABLE qreal readableChildWidth(qreal availableWidth, qreal maxWidth) const
    {
        return qv::layout::readableChildWidth(availableWidth, maxWidth);
    }

private:
    FrameMetrics() = default;
};

// ScreenClassX.screenWidth: the content width of the window the item is in
// (0 while it is in none), following resizes and moves between windows.
class ScreenClassXAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal screenWidth READ screenWidth NOTIFY screenWidthChanged)

public:
    explicit ScreenClassXAttached(QObject *owner);
    qreal screenWidth() const;

signals:
    void screenWidthChanged();

private:
    void followWindow(QQuickWindow *window);
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_widthConnection;
};

class ScreenClassX : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScreenClassX has only attached properties")
    QML_ATTACHED(ScreenClassXAttached)

public:
    static ScreenClassXAttached *qmlAttachedProperties(QObject *object);
};
