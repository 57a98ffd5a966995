#pragma once
// How soon a window draws once something in it has changed.
//
// Qt delivers a window's update request from a timer that waits 5 ms after
// the change by default, so every step of a motion wakes the application
// twice: once to step, once more to draw. With no wait the frame is drawn in
// the same wake-up, right after the events already queued (changes made in
// one pass of the event loop still share one frame). An idle screen whose
// dots beat then costs about a quarter less. A value the user has set
// (QT_QPA_UPDATE_IDLE_TIME) is kept.

namespace qv::motion {

// Call before the QGuiApplication is made.
void prepareFramePacing();

} // namespace qv::motion
