#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Utils/Singleton/Singletons.h"

namespace Games::Scripts::Utils {

/// A countdown in steps of game time that, unless told to ignore it, also counts the time spent in the background.
/// It is shared, so that one which is running needs no owner:
///
///     std::make_shared<XqTimer>(30, false)->AddCompleteEvent(Refill)->StartTimer();
class XqTimer : public std::enable_shared_from_this<XqTimer> {
public:
    XqTimer(float delay, bool ignorePauseTime);

    /// Each replaces the callback of its kind.
    std::shared_ptr<XqTimer> AddCompleteEvent(std::function<void()> callback);
    std::shared_ptr<XqTimer> AddCallbackForEveryStep(std::function<void(float timeLeft)> callback);

    /// A running timer starts over; a stopped one goes on; a finished one completes again at once.
    std::shared_ptr<XqTimer> StartTimer();
    void StopTimer();
    void ResetTimer() { TimeLeft = CountTime; }

    const int64_t ID;
    float CountTime;
    /// Wider than the delay, so that thousands of steps add up to no drift.
    double TimeLeft;
    bool IsIgnorePauseTime;
    bool IsRunEveryStep = false;
    bool Running = false;

private:
    friend class XqTimerController;

    static Routine CountDown(std::shared_ptr<XqTimer> timer);
    void StopCounting();

    std::function<void(float)> CallBackRunEveryStep;
    std::function<void()> CompleteCallback;
    RoutineHandle TimerCt;
    /// Tells a countdown that one of its own callbacks has stopped or restarted the timer.
    int interruptions = 0;
};

/// Keeps the running timers, and takes the time spent in the background off them.
class XqTimerController : public Singleton::MonoSingleton<XqTimerController> {
public:
    static constexpr float STEP_COUNTER = 0.2f;

    /// The id of the next timer.
    static int64_t& IncrementId();

    void AddTimer(const std::shared_ptr<XqTimer>& timer);
    void RemoveTimer(const XqTimer& timer);

    void OnApplicationPause(bool paused) override;

private:
    /// Starts at the controller's making, in case that happens in the background.
    double _timeOnPause = Time::RealNow();
    std::vector<std::shared_ptr<XqTimer>> _timers;
};

}  // namespace Games::Scripts::Utils
