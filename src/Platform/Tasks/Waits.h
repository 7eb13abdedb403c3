#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "Platform/Tasks/Waiter.h"

// Waits on the frame loop, for tasks and routines alike. A task resumes before the per-frame calls, a routine after.

namespace Platform {

/// A wait that is looked at once per frame.
class FrameWait : public Waiter {
public:
    /// Whether to resume now. A check that throws ends the wait with that error.
    bool Poll();

protected:
    using Waiter::Waiter;
    ~FrameWait() = default;

    virtual bool IsOver() = 0;
    void Enlist() override;
};

class [[nodiscard]] DelayFrames : public FrameWait {
public:
    explicit DelayFrames(int frames, CancellationToken token = {});

private:
    bool IsOver() override;

    int64_t dueFrame;
};

inline DelayFrames NextFrame(CancellationToken token = {}) { return DelayFrames(1, std::move(token)); }

enum class TimeMode { Scaled, Unscaled };

/// Resumes in the first later frame by which that much time has passed.
class [[nodiscard]] WaitSeconds : public FrameWait {
public:
    explicit WaitSeconds(double seconds, TimeMode mode = TimeMode::Scaled, CancellationToken token = {});

private:
    bool IsOver() override;
    double Now() const;

    TimeMode mode;
    int64_t startFrame;
    double dueTime;
};

inline WaitSeconds Delay(std::chrono::milliseconds time, CancellationToken token = {}) {
    return WaitSeconds(std::chrono::duration<double>(time).count(), TimeMode::Scaled, std::move(token));
}

/// The first check comes from the frame loop, never during the call. The condition must not cancel its own wait.
class [[nodiscard]] WaitUntil : public FrameWait {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {})
        : FrameWait(std::move(token)), condition(std::move(condition)) {}

private:
    bool IsOver() override { return condition(); }

    std::function<bool()> condition;
};

/// Resumes after this frame has been drawn; when awaited at that point, after the next one.
class [[nodiscard]] EndOfFrame : public FrameWait {
public:
    explicit EndOfFrame(CancellationToken token = {}) : FrameWait(std::move(token)) {}

private:
    bool IsOver() override { return true; }
    void Enlist() override;
};

}  // namespace Platform
