import QtQuick
import QtQuick.Controls.Basic
import Quilvane

// Shows one of the router's stacks. `pages` are the router's page
// descriptions, bottom first; the view keeps every page whose key is still
// there (its screen keeps its state and only gets its new arguments) and
// builds the others.
StackView {
    id: view

    property var pages: []

    onPagesChanged: _sync()
    Component.onCompleted: _sync()

    function _sync() {
        const want = pages || []
        let keep = 0
        while (keep < depth && keep < want.length && get(keep).pageKey === want[keep].key)
            ++keep
        for (let i = 0; i < keep; ++i)
            get(i).descriptor = want[i]
        if (keep === depth && keep === want.length)
            return
        const animate = !Motion.reduced && depth > 0 && want.length > 0
        const adding = want.length > keep
        if (depth > keep) {
            if (keep === 0)
                clear(StackView.Immediate)
            else
                pop(get(keep - 1), adding || !animate ? StackView.Immediate : StackView.PopTransition)
        }
        for (let i = keep; i < want.length; ++i) {
            const last = i === want.length - 1
            const operation = !last || !animate ? StackView.Immediate
                            : (keep < depth || keep === 0 ? StackView.ReplaceTransition : StackView.PushTransition)
            push(pageComponent, { descriptor: want[i], pageKey: want[i].key }, operation)
        }
    }

    Component {
        id: pageComponent
        RoutePage {}
    }
}
