/*
 * Maps a window width to one of three shell layouts, and offers the same choice to QML through one
 * shared object.
 */
#include "core/shell/shell_layout.h"

#include <QJSEngine>

namespace qv::shell {

ShellLayoutKind shellLayoutFor(qreal windowWidth)
{
    // The wider test comes first: 1300 gives extendedRail, 1000 gives rail, 800 gives bottomBar.
    if (layout::hasExtendedRail(windowWidth))
        return ShellLayoutKind::extendedRail;
    if (layout::isWide(windowWidth))
        return ShellLayoutKind::rail;
    return ShellLayoutKind::bottomBar;
}

ShellLayout *ShellLayout::create(QQmlEngine *, QJSEngine *)
{
    static ShellLayout *layout = new ShellLayout;
    // Otherwise the QML engine would own the object and delete it, leaving the static pointer
    // dangling.
    QJSEngine::setObjectOwnership(layout, QJSEngine::CppOwnership);
    return layout;
}

int ShellLayout::layoutFor(qreal windowWidth) const
{
    switch (shellLayoutFor(windowWidth)) {
    case ShellLayoutKind::extendedRail:
        return ExtendedRail;
    case ShellLayoutKind::rail:
        return Rail;
    case ShellLayoutKind::bottomBar:
        break;
    }
    return BottomBar;
}

} // namespace qv::shell
