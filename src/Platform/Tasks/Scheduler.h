#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Runtime.h"
#include "Platform/Tasks/Routine.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/Waits.h"

namespace Platform {

/// Owns the suspended tasks and routines of a Runtime and resumes them on the frame loop.
class Scheduler {
public:
    Scheduler();
    static Scheduler& Get() { return Runtime::Current().Service<Scheduler>(); }

    void Adopt(Detail::TaskPromiseBase& task) { tasks.PushBack(task); }
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, const Object& host);
    void StopRoutinesOf(const Object& host);
    /// Frees all suspended work without running it any further.
    void DropAll();

private:
    friend FrameWait;
    friend EndOfFrame;

    static void ResumeDue(IntrusiveList<Waiter>& waits);
    void DropEndedRoutines();

    IntrusiveList<Detail::TaskPromiseBase> tasks;
    std::vector<std::shared_ptr<Detail::RunningRoutine>> routines;
    IntrusiveList<Waiter> taskWaits, routineWaits, endOfFrameWaits;
};

}  // namespace Platform
