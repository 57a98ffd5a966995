import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// Shows one of the router's stacks: each page model row is a page, bottom
// first. Rows inserted are pushed, rows removed are popped; a stack whose
// top rows were replaced (removed, then inserted at the same place) slides
// the new page in over the old one. A row whose data change hands its screen
// the new arguments in place.
StackView {
    id: view

    required property PageModel pages

    // The first row whose page is not shown as it is yet; -1: all are.
    property int _pendingFrom: -1

    Component.onCompleted: {
        // Memory is given back after a page goes, never while a page moves.
        MemoryTrim.watchStack(view)
        _pendingFrom = 0
        _apply()
    }

    Connections {
        target: view.pages

        function onRowsRemoved(parent, first, last) {
            view._mark(first)
            // Applied after the router's change, so that rows it inserts in
            // the same change replace these pages instead of following a pop.
            Qt.callLater(view._apply)
        }
        function onRowsInserted(parent, first, last) {
            view._mark(first)
            view._apply()
        }
        function onModelReset() {
            view._mark(0)
            view._apply()
        }
        function onDataChanged(topLeft, bottomRight, roles) {
            for (let row = topLeft.row; row <= bottomRight.row; ++row) {
                if (row >= view.depth || (view._pendingFrom >= 0 && row >= view._pendingFrom))
                    continue
                const page = view.get(row)
                page.location = view._role(row, PageModel.LocationRole)
                page.screenArguments = view._role(row, PageModel.ArgumentsRole)
            }
        }
    }

    function _mark(row) {
        _pendingFrom = _pendingFrom < 0 ? row : Math.min(_pendingFrom, row)
    }

    function _role(row, role) {
        return pages.data(pages.index(row, 0), role)
    }

    function _properties(row) {
        return {
            pageKey: _role(row, PageModel.KeyRole),
            screen: _role(row, PageModel.ScreenRole),
            screenArguments: _role(row, PageModel.ArgumentsRole),
            framed: _role(row, PageModel.FramedRole),
            location: _role(row, PageModel.LocationRole)
        }
    }

    function _apply() {
        if (_pendingFrom < 0)
            return
        const from = Math.min(_pendingFrom, depth)
        _pendingFrom = -1
        const count = pages.count
        const animate = !Motion.reduced && depth > 0 && count > 0
        if (count <= from) {
            // Only removals: back to the page below.
            if (depth > from) {
                if (from === 0)
                    clear(StackView.Immediate)
                else
                    pop(get(from - 1), animate ? StackView.PopTransition : StackView.Immediate)
            }
            return
        }
        let row = from
        if (depth > from) {
            // The top pages give way: all but the lowest of them go at once,
            // and that one is replaced by the first new row.
            if (depth - 1 > from)
                pop(get(from), StackView.Immediate)
            const last = row === count - 1
            replace(pageComponent, _properties(row),
                    last && animate ? StackView.ReplaceTransition : StackView.Immediate)
            ++row
        }
        for (; row < count; ++row) {
            const last = row === count - 1
            push(pageComponent, _properties(row), last && animate ? StackView.PushTransition : StackView.Immediate)
        }
    }

    Component {
        id: pageComponent
        RoutePage {}
    }
}
