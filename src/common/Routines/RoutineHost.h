#pragma once

#include <vector>

#include "common/Prelude.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the underscore marks the instance twin of a static form.

/// Runs frame routines for code that is no component, or whose routine must outlive the component that asked.
class RoutineHost : public Component {
public:
    /// Starts a routine that `_StopIEnumerator` can stop.
    RoutineHandle _RunCoroutineWithReturn(Routine routine);
    void _RunCoroutineWithoutReturn(Routine routine) { StartRoutine(std::move(routine)); }
    /// Does nothing for a handle that this host did not hand out.
    void _StopIEnumerator(const RoutineHandle& handle);
    void _StopAll() { StopAllRoutines(); }

private:
    std::vector<RoutineHandle> _savedCoroutines;
};

/// A routine host with static forms that go through `Host::Instance()`.
template <class Host>
class SharedRoutineHost : public RoutineHost {
public:
    static RoutineHandle RunCoroutineWithReturn(Routine routine) {
        return Host::Instance()._RunCoroutineWithReturn(std::move(routine));
    }
    static void RunCoroutineWithoutReturn(Routine routine) {
        Host::Instance()._RunCoroutineWithoutReturn(std::move(routine));
    }
    static void StopIEnumerator(const RoutineHandle& handle) { Host::Instance()._StopIEnumerator(handle); }
};

// NOLINTEND(bugprone-reserved-identifier)
