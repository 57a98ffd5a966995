#pragma once
// Records whose action is in flight, by id: a guard so that a second tap on a
// flip toggle (visibility, read mark) does not send a second flip before the
// first one's result is on screen (core/screen's toggleRow runs the flip behind
// it). A state holder, so a view can follow it.

#include "core/state/state_notifier.h"

#include <QSet>
#include <QString>

namespace qv::state {

class InFlightIds : public StateNotifier<QSet<QString>> {
public:
    InFlightIds() : StateNotifier({}) {}

    // False (and nothing changes) when `id` is in flight already.
    bool begin(const QString &id)
    {
        if (state().contains(id))
            return false;
        QSet<QString> next = state();
        next.insert(id);
        setState(std::move(next));
        return true;
    }

    void end(const QString &id)
    {
        if (!state().contains(id))
            return;
        QSet<QString> next = state();
        next.remove(id);
        setState(std::move(next));
    }
};

} // namespace qv::state
