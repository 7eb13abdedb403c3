#pragma once

#include <functional>

#include "common/Prelude.h"

/// Calls that come later. They run on the kit's routine host, so they come even when the asking component is gone.
namespace Games::Scripts::Utils::Extension::GameExtension {

/// After that much game time.
void TimeOut(Ref<Component> asker, float seconds, std::function<void()> callback);

void WaitNewFrame(Ref<Component> asker, std::function<void()> callback);
/// `Executors::StopIEnumerator` with the handle calls it off.
void WaitNewFrame(Ref<Component> asker, std::function<void()> callback, RoutineHandle& handle);
void Wait2NewFrame(Ref<Component> asker, std::function<void()> callback);
void WaitEndOfFrame(Ref<Component> asker, std::function<void()> callback);

/// In the first frame in which the predicate holds.
void WaitUntil(Ref<Component> asker, std::function<bool()> predicate, std::function<void()> callback);
void WaitUntil(std::function<bool()> predicate, std::function<void()> callback);

}  // namespace Games::Scripts::Utils::Extension::GameExtension
