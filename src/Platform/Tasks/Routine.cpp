/*
 * Sends an escaped exception to the awaiting routine or the log, and lets handles check or stop a
 * routine.
 */
#include "Platform/Tasks/Routine.h"

#include "Platform/Core/Log.h"

namespace Platform {

void Routine::promise_type::unhandled_exception() {
    if (parent.coroutine) error = std::current_exception();
    else LogException();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->stopped && !routine->routine.coroutine.done();
}

void RoutineHandle::Stop() const {
    // Only marks it; Scheduler::DropEndedRoutines frees the frame later.
    if (const auto routine = running.lock()) routine->stopped = true;
}

}  // namespace Platform
