#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Tasks/Promise.h"

namespace Platform {

/// A frame routine: does nothing until a component starts it (`Component::StartRoutine`), and stops when that
/// component is destroyed or its object deactivated. A routine may await another, which then runs as part of it.
class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::Promise {
        using Promise::Promise;

        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                const Detail::Continuation& parent = finished.promise().parent;
                return parent.CanResume() ? parent.coroutine : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Detail::Continuation parent;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
        coroutine.promise().parent = Detail::Continuation::Of(parent);
        coroutine.promise().stopped = parent.promise().stopped;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend class Scheduler;
    friend class RoutineHandle;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

namespace Detail {
struct RunningRoutine {
    Routine routine;
    Handle host;
    bool stopped = false;
};
}  // namespace Detail

/// Names a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// The routine never resumes. One that stops itself runs on to its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const {
        return !running.owner_before(other.running) && !other.running.owner_before(running);
    }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> running) : running(std::move(running)) {}

    std::weak_ptr<Detail::RunningRoutine> running;
};

}  // namespace Platform
