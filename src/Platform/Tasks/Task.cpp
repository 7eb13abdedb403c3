/*
 * Keeps the two-way link between a Task and its running coroutine, and settles where a failure
 * ends up: stored in the TaskState while one is attached, reported otherwise.
 */
#include "Platform/Tasks/Task.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/Scheduler.h"

namespace Platform {
namespace Detail {
namespace {

void ReportUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return;  // whoever cancelled it knows
    } catch (...) {
        LogException();
    }
}

}  // namespace

TaskState::TaskState(TaskPromiseBase& promise) : promise(&promise) { promise.state = this; }

TaskState& TaskState::operator=(TaskState&& other) noexcept {
    if (this != &other) {
        Forget();
        Take(other);
    }
    return *this;
}

void TaskState::Take(TaskState& other) {
    promise = std::exchange(other.promise, nullptr);
    error = std::exchange(other.error, nullptr);
    // The coroutine delivers its result and failure through this pointer, so it has to follow the
    // move.
    if (promise) promise->state = this;
}

void TaskState::Forget() {
    if (promise) std::exchange(promise, nullptr)->state = nullptr;
    if (error) ReportUnobserved(std::exchange(error, nullptr));
}

void TaskState::RethrowFailure() {
    // Taken out as it is thrown, so that Forget does not log it as well.
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

std::suspend_never TaskPromiseBase::initial_suspend() {
    // From here on, DropAll can destroy the frame if it is still suspended.
    Scheduler::Get().Adopt(*this);
    return {};
}

void TaskPromiseBase::unhandled_exception() {
    if (state) state->error = std::current_exception();
    else ReportUnobserved(std::current_exception());
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) co_await task;
}

}  // namespace Platform
