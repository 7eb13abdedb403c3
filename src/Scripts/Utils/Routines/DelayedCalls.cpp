/*
 * Starts one small coroutine per request on `Executors`, which waits and then makes the call. The
 * functions differ just in the awaitable they choose and in whether the caller gets a handle. The
 * asking component is ignored, so its end cancels nothing.
 */
#include "Scripts/Utils/Routines/DelayedCalls.h"

#include "Scripts/Utils/Routines/Executors.h"

namespace Games::Scripts::Utils::Extension::GameExtension {
namespace {

// Parameters are taken by value because the coroutine's frame must own them; references would
// dangle once the caller returns.
template <class Wait, class... Arguments>
Routine After(std::function<void()> callback, Arguments... arguments) {
    co_await Wait(std::move(arguments)...);
    if (callback) callback();
}

}  // namespace

void TimeOut(Ref<Component>, float seconds, std::function<void()> callback) {
    Executors::RunCoroutineWithoutReturn(After<WaitSeconds>(std::move(callback), seconds));
}

void WaitNewFrame(Ref<Component>, std::function<void()> callback) {
    Executors::RunCoroutineWithoutReturn(After<DelayFrames>(std::move(callback), 1));
}

void WaitNewFrame(Ref<Component>, std::function<void()> callback, RoutineHandle& handle) {
    handle = Executors::RunCoroutineWithReturn(After<DelayFrames>(std::move(callback), 1));
}

void Wait2NewFrame(Ref<Component>, std::function<void()> callback) {
    Executors::RunCoroutineWithoutReturn(After<DelayFrames>(std::move(callback), 2));
}

void WaitEndOfFrame(Ref<Component>, std::function<void()> callback) {
    Executors::RunCoroutineWithoutReturn(After<EndOfFrame>(std::move(callback)));
}

void WaitUntil(Ref<Component>, std::function<bool()> predicate, std::function<void()> callback) {
    WaitUntil(std::move(predicate), std::move(callback));
}

void WaitUntil(std::function<bool()> predicate, std::function<void()> callback) {
    // The qualifier is needed: a bare `WaitUntil` here names these functions, not the awaitable.
    Executors::RunCoroutineWithoutReturn(After<Platform::WaitUntil>(std::move(callback), std::move(predicate)));
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
