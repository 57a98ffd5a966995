/*
 * Holds the sizes and width limits of the tab shell as C++ constants, and repeats them as constant
 * QML properties so that both sides read one set of numbers. The layout choice is made by one free
 * function, and the QML singleton only translates its result into its own enum.
 */
#pragma once
// How the tab shell lays itself out for a window width.

#include "core/layout/layout_frames.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qv::shell {

enum class ShellLayoutKind {
    bottomBar, // below 900
    rail, // 900 up to 1199: compact rail, labels under the icons
    extendedRail, // from 1200: labels beside the icons
};

ShellLayoutKind shellLayoutFor(qreal windowWidth);

// Both breakpoints are taken from the layout header, so a change there moves the shell along with
// the code that shares them.
inline constexpr qreal railBreakpoint = layout::wideBreakpoint;
inline constexpr qreal extendedRailBreakpoint = layout::extendedRailBreakpoint;
inline constexpr qreal contentMaxWidth = 1560;
inline constexpr qreal railTextScaleCap = 1.2;
inline constexpr qreal barTextScaleCap = 1.08;
inline constexpr qreal barHeight = 64;
inline constexpr qreal barLabelSize = 11;
inline constexpr qreal barLabelLetterSpacing = 0.2;
inline constexpr qreal barIconSize = 22;
inline constexpr qreal extendedRailMinWidth = 220;

// The same for QML.
class ShellLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal contentMaxWidth READ contentMaxWidthValue CONSTANT)
    Q_PROPERTY(qreal railTextScaleCap READ railTextScaleCapValue CONSTANT)
    Q_PROPERTY(qreal barTextScaleCap READ barTextScaleCapValue CONSTANT)
    Q_PROPERTY(qreal barHeight READ barHeightValue CONSTANT)
    Q_PROPERTY(qreal barLabelSize READ barLabelSizeValue CONSTANT)
    Q_PROPERTY(qreal barLabelLetterSpacing READ barLabelLetterSpacingValue CONSTANT)
    Q_PROPERTY(qreal barIconSize READ barIconSizeValue CONSTANT)
    Q_PROPERTY(qreal extendedRailMinWidth READ extendedRailMinWidthValue CONSTANT)

public:
    // A copy of ShellLayoutKind that QML can name; a new kind must be added to both enums and to
    // the switch in layoutFor.
    enum Kind { BottomBar, Rail, ExtendedRail };
    Q_ENUM(Kind)

    static ShellLayout *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE int layoutFor(qreal windowWidth) const;

    // The Value suffix keeps the getter from hiding the namespace constant of the property's name,
    // which the body returns.
    qreal contentMaxWidthValue() const { return contentMaxWidth; }
    qreal railTextScaleCapValue() const { return railTextScaleCap; }
    qreal barTextScaleCapValue() const { return barTextScaleCap; }
    qreal barHeightValue() const { return barHeight; }
    qreal barLabelSizeValue() const { return barLabelSize; }
    qreal barLabelLetterSpacingValue() const { return barLabelLetterSpacing; }
    qreal barIconSizeValue() const { return barIconSize; }
    qreal extendedRailMinWidthValue() const { return extendedRailMinWidth; }

private:
    // Private, so the QML engine can't construct the singleton itself and goes through create().
    ShellLayout() = default;
};

} // namespace qv::shell
