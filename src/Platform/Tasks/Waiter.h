#pragma once

#include <exception>
#include <memory>

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Tasks/Promise.h"

namespace Platform {

class Waiter;
struct CancelTag;

/// Tells a wait whether it has been called off. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return state && state->cancelled; }

private:
    friend class CancellationSource;
    friend class Waiter;

    struct State {
        bool cancelled = false;
        IntrusiveList<Waiter, CancelTag> waiters;
    };
    std::shared_ptr<State> state;
};

class CancellationSource {
public:
    CancellationToken Token();
    /// Every wait that holds the token resumes at once, giving false.
    void Cancel();

private:
    CancellationToken token;
};

/// Base of every wait. It lives in the waiting coroutine's frame, so dropping the coroutine withdraws the wait.
/// Awaiting one gives true when the wait ran its course and false when its token was cancelled.
class Waiter : public ListNode<Waiter>, public ListNode<CancelTag> {
public:
    bool await_ready() const { return token.IsCancelled() || IsOverAtOnce(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        continuation = Detail::Continuation::Of(waiting);
        suspended = true;
        if (token.state) token.state->waiters.PushBack(*this);
        Enlist();
    }
    bool await_resume() const {
        if (error) std::rethrow_exception(error);
        return suspended ? completed : !token.IsCancelled();
    }

    /// Goes on with the coroutine, which ends this object's life. False when it was a routine that has been stopped.
    bool Resume(bool ranItsCourse = true);

protected:
    explicit Waiter(CancellationToken token) : token(std::move(token)) {}
    ~Waiter() = default;

    virtual bool IsOverAtOnce() const { return false; }
    /// Joins the list from which the wait will be resumed.
    virtual void Enlist() = 0;

    Detail::Continuation continuation;
    std::exception_ptr error;

private:
    CancellationToken token;
    bool suspended = false;
    bool completed = false;
};

}  // namespace Platform
