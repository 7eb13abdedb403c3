#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Tasks/Promise.h"

namespace Platform {

template <class T = void>
class Task;

namespace Detail {

struct TaskPromiseBase;

/// The caller's end of a task. It and the running coroutine point at each other, and either may go first.
class TaskState {
public:
    TaskState() = default;
    explicit TaskState(TaskPromiseBase& promise);
    TaskState(TaskState&& other) noexcept { Take(other); }
    TaskState& operator=(TaskState&& other) noexcept;
    ~TaskState() { Forget(); }

    bool IsDone() const { return promise == nullptr; }
    /// Lets the task run on by itself; a failure goes to the log. Dropping the task does the same.
    void Forget();

protected:
    void RethrowFailure();

    Continuation awaiter;

private:
    friend TaskPromiseBase;
    void Take(TaskState& other);

    TaskPromiseBase* promise = nullptr;
    std::exception_ptr error;
};

struct TaskPromiseBase : Promise, ListNode<TaskPromiseBase> {
    using Promise::Promise;
    ~TaskPromiseBase() {
        if (state) state->promise = nullptr;
    }

    /// Frees the finished coroutine, then goes on with whoever awaits it.
    struct Finish {
        Continuation next;
        bool await_ready() const noexcept { return !next.CanResume(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> finished) const noexcept {
            const std::coroutine_handle<> following = next.coroutine;
            finished.destroy();
            return following;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend();
    Finish final_suspend() noexcept { return {state ? state->awaiter : Continuation{}}; }
    void unhandled_exception();

    TaskState* state = nullptr;
    std::coroutine_handle<> coroutine;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) {
        if (state) static_cast<Task<T>*>(state)->value.emplace(std::move(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    Task<> get_return_object();
    void return_void() {}
};

}  // namespace Detail

/// Work that starts at once, resumes on the frame loop and goes on after its object is destroyed.
///
/// Await it once, or `Forget` it. Coroutines take their parameters by value (or by reference to what outlives the
/// Runtime's work, such as sheet rows), and a lambda that is a coroutine captures nothing.
/// A default-constructed `Task<>` is already finished.
template <class T>
class [[nodiscard]] Task : public Detail::TaskState {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;

    /// The result of a finished task; throws its failure.
    T Result() {
        RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!value) throw std::logic_error("The task has no result yet");
            return std::move(*value);
        }
    }

    struct Awaiter {
        Task& task;
        ~Awaiter() { task.awaiter = {}; }
        bool await_ready() const { return task.IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> waiting) {
            task.awaiter = Detail::Continuation::Of(waiting);
        }
        T await_resume() { return task.Result(); }
    };
    Awaiter operator co_await() {
        if (awaiter.coroutine && !IsDone()) throw std::logic_error("The task is being awaited already");
        return {*this};
    }

private:
    friend promise_type;
    explicit Task(promise_type& promise) : TaskState(promise) {
        promise.coroutine = std::coroutine_handle<promise_type>::from_promise(promise);
    }

    [[no_unique_address]] std::conditional_t<std::is_void_v<T>, std::monostate, std::optional<T>> value;
};

inline Task<> Detail::TaskPromise<void>::get_return_object() { return Task<>(*this); }

/// Waits for all of the tasks and gives their results in order. The first failure in that order ends the wait and is
/// passed on; the remaining tasks run on by themselves.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) results.push_back(co_await task);
    co_return results;
}
Task<> WhenAll(std::vector<Task<>> tasks);

/// Starts one task per item, all before the first wait, and waits for them together.
template <class Items, class Start>
auto WhenAll(const Items& items, Start start) {
    std::vector<decltype(start(*std::begin(items)))> tasks;
    tasks.reserve(std::size(items));
    for (const auto& item : items) tasks.push_back(start(item));
    return WhenAll(std::move(tasks));
}

}  // namespace Platform
