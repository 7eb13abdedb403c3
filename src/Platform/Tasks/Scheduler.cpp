#include "Platform/Tasks/Scheduler.h"

namespace Platform {

Scheduler::Scheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.AddStep(Phase::TaskWaits, [this] { ResumeDue(taskWaits); });
    runtime.AddStep(Phase::RoutineWaits, [this] { ResumeDue(routineWaits); });
    runtime.AddStep(Phase::EndOfFrame, [this] {
        ResumeDue(endOfFrameWaits);
        DropEndedRoutines();
    });
}

RoutineHandle Scheduler::Start(Routine routine, const Object& host) {
    const auto running = std::make_shared<Detail::RunningRoutine>(std::move(routine), host.GetHandle());
    routines.push_back(running);
    running->routine.coroutine.promise().stopped = &running->stopped;
    running->routine.coroutine.resume();
    return RoutineHandle(running);
}

void Scheduler::StopRoutinesOf(const Object& host) {
    for (const auto& running : routines)
        if (running->host == host.GetHandle()) running->stopped = true;
}

void Scheduler::DropAll() {
    // A frame's locals may start or wake other work as they are destructed.
    while (!routines.empty() || !tasks.empty()) {
        std::exchange(routines, {}).clear();
        while (Detail::TaskPromiseBase* task = tasks.PopFront()) task->coroutine.destroy();
    }
}

void Scheduler::ResumeDue(IntrusiveList<Waiter>& waits) {
    // Waits that begin during the pass are left for the next one, behind those that are older.
    IntrusiveList<Waiter> unseen, kept;
    unseen.Append(waits);
    while (Waiter* waiter = unseen.PopFront()) {
        kept.PushBack(*waiter);
        if (static_cast<FrameWait*>(waiter)->Poll()) waiter->Resume();
    }
    kept.Append(waits);
    waits.Append(kept);
}

// Done here, where no routine is running, because a routine can be stopped from inside itself.
void Scheduler::DropEndedRoutines() {
    std::vector<std::shared_ptr<Detail::RunningRoutine>> ended;
    for (auto& running : routines)
        if (running->stopped || running->routine.coroutine.done()) ended.push_back(std::move(running));
    std::erase(routines, nullptr);
}

}  // namespace Platform
