/*
 * Hands waiting coroutines on when a Completion finishes or a Semaphore slot comes free.
 */
#include "Platform/Tasks/Sync.h"

namespace Platform {

void Completion::Complete() {
    done = true;
    IntrusiveList<Waiter> due;  // a resumed coroutine may drop this object
    due.Append(waiters);
    while (Waiter* waiter = due.PopFront()) waiter->Resume();
}

QueueWait Semaphore::Wait(CancellationToken token) {
    const bool admitted = freeSlots > 0 && !token.IsCancelled();
    if (admitted) --freeSlots;
    return {admitted ? nullptr : &waiters, std::move(token)};
}

void Semaphore::Release() {
    // The slot passes straight to the first waiter that resumes, without raising freeSlots;
    // stopped routines are skipped.
    while (Waiter* waiter = waiters.PopFront())
        if (waiter->Resume()) return;
    ++freeSlots;
}

}  // namespace Platform
