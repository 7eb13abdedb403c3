/*
 * Puts each frame wait in the Scheduler list that fits it, and tells the pass over that list when
 * the wait is over.
 */
#include "Platform/Tasks/Waits.h"

#include "Platform/Core/Runtime.h"
#include "Platform/Tasks/Scheduler.h"

namespace Platform {

bool FrameWait::Poll() {
    // A stopped routine counts as over, so that Waiter::Resume unlinks it and its condition is not
    // called again.
    if (!continuation.CanResume()) return true;
    try {
        return IsOver();
    } catch (...) {
        // Thrown again inside the coroutine by await_resume, not into the frame loop.
        error = std::current_exception();
        return true;
    }
}

void FrameWait::Enlist() {
    Scheduler& scheduler = Scheduler::Get();
    (continuation.IsRoutine() ? scheduler.routineWaits : scheduler.taskWaits).PushBack(*this);
}

DelayFrames::DelayFrames(int frames, CancellationToken token)
    : FrameWait(std::move(token)), dueFrame(Time::FrameCount() + frames) {}

bool DelayFrames::IsOver() { return Time::FrameCount() >= dueFrame; }

WaitSeconds::WaitSeconds(double seconds, TimeMode mode, CancellationToken token)
    : FrameWait(std::move(token)), mode(mode), startFrame(Time::FrameCount()), dueTime(Now() + seconds) {}

bool WaitSeconds::IsOver() {
    // Frame lengths are floats: without the slack, their rounding would add a frame to a wait of whole frames.
    constexpr double slack = 1e-5;
    // The frame test keeps even a wait of 0 seconds from ending in the frame it began.
    return Time::FrameCount() > startFrame && Now() + slack >= dueTime;
}

double WaitSeconds::Now() const {
    const Clock& clock = Runtime::Current().clock;
    return mode == TimeMode::Scaled ? clock.now : clock.unscaledNow;
}

void EndOfFrame::Enlist() { Scheduler::Get().endOfFrameWaits.PushBack(*this); }

}  // namespace Platform
