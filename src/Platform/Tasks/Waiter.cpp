/*
 * Resumes a waiting coroutine once, whether its wait ran its course or its token was cancelled.
 */
#include "Platform/Tasks/Waiter.h"

namespace Platform {

CancellationToken CancellationSource::Token() {
    if (!token.state) token.state = std::make_shared<CancellationToken::State>();
    return token;
}

void CancellationSource::Cancel() {
    const auto state = Token().state;  // a resumed coroutine may drop this source
    state->cancelled = true;
    while (Waiter* waiter = state->waiters.PopFront()) waiter->Resume(false);
}

bool Waiter::Resume(bool ranItsCourse) {
    // Leaves both lists first, since resuming may destroy this waiter and neither list may reach
    // it again.
    ListNode<Waiter>::Unlink();
    ListNode<CancelTag>::Unlink();
    if (!continuation.CanResume()) return false;
    completed = ranItsCourse;
    continuation.coroutine.resume();
    return true;
}

}  // namespace Platform
