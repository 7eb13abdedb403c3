/*
 * Starts routines and remembers the handles it returned, so that a stop request acts only on a
 * routine from this host.
 */
#include "common/Routines/RoutineHost.h"

RoutineHandle RoutineHost::_RunCoroutineWithReturn(Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    // Finished routines drop out on each start, which keeps the list from growing with every
    // routine run.
    std::erase_if(_savedCoroutines, [](const RoutineHandle& saved) { return !saved.IsRunning(); });
    _savedCoroutines.push_back(handle);
    return handle;
}

void RoutineHost::_StopIEnumerator(const RoutineHandle& handle) {
    if (std::erase(_savedCoroutines, handle) > 0) handle.Stop();
}
