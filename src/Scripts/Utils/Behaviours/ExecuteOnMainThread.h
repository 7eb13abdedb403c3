#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "common/Prelude.h"

namespace Games::Scripts::Utils {

/// Actions in the order they came, from any thread.
class ActionQueue {
public:
    void Enqueue(std::function<void()> action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }

    std::optional<std::function<void()>> TryDequeue() {
        const std::scoped_lock lock(mutex);
        if (actions.empty()) return std::nullopt;
        std::function<void()> first = std::move(actions.front());
        actions.pop_front();
        return first;
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

/// Each frame, runs what other threads have queued, and whatever those actions queue in turn.
class ExecuteOnMainThread : public Component {
public:
    /// Not a service of the Runtime, which other threads must not touch.
    static inline ActionQueue RunOnMainThread;

    void Update() override {
        while (const auto action = RunOnMainThread.TryDequeue())
            if (*action) Guarded(*action);
    }
};

}  // namespace Games::Scripts::Utils
