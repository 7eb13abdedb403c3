#pragma once

#include "Platform/Tasks/Waiter.h"

// Waits that end when other code says so, rather than on the frame loop.

namespace Platform {

class [[nodiscard]] QueueWait : public Waiter {
public:
    /// With no queue there is nothing to wait for.
    QueueWait(IntrusiveList<Waiter>* queue, CancellationToken token) : Waiter(std::move(token)), queue(queue) {}

private:
    bool IsOverAtOnce() const override { return queue == nullptr; }
    void Enlist() override { queue->PushBack(*this); }

    IntrusiveList<Waiter>* queue;
};

/// Something that happens once. Waiting for it afterwards continues at once.
class Completion {
public:
    bool IsDone() const { return done; }
    QueueWait Wait(CancellationToken token = {}) { return {done ? nullptr : &waiters, std::move(token)}; }
    /// Resumes the waiters at once, in the order they came.
    void Complete();

private:
    bool done = false;
    IntrusiveList<Waiter> waiters;
};

/// Lets a fixed number of coroutines through at a time, in the order they came.
class Semaphore {
public:
    explicit Semaphore(int slots) : freeSlots(slots) {}

    /// Awaiting it gives true once a slot is held, or false, with none held, when cancelled.
    QueueWait Wait(CancellationToken token = {});
    void Release();

private:
    int freeSlots;
    IntrusiveList<Waiter> waiters;
};

}  // namespace Platform
