/*
 * Runs countdowns as coroutines that take a fixed step off TimeLeft after each wait. StartTimer
 * hands the timer to the controller, which lists it and starts CountDown; finishing or stopping
 * takes it off the list again. Callbacks may stop or restart their own timer, so CountDown
 * compares the interruptions count with the one it started with and leaves the timer alone when
 * they differ.
 */
#include "Scripts/Utils/Time/XqTimer.h"

#include "Scripts/Utils/Routines/Executors.h"

namespace Games::Scripts::Utils {
namespace {

/// Less than this is what rounding leaves of a delay that is a whole number of steps.
constexpr double RoundingRest = 1e-4;

struct TimerIds {
    int64_t next = 0;
};

}  // namespace

XqTimer::XqTimer(float delay, bool ignorePauseTime)
    : ID(XqTimerController::IncrementId()++), CountTime(delay), TimeLeft(delay), IsIgnorePauseTime(ignorePauseTime) {}

std::shared_ptr<XqTimer> XqTimer::AddCompleteEvent(std::function<void()> callback) {
    CompleteCallback = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<XqTimer> XqTimer::AddCallbackForEveryStep(std::function<void(float)> callback) {
    CallBackRunEveryStep = std::move(callback);
    IsRunEveryStep = true;
    return shared_from_this();
}

std::shared_ptr<XqTimer> XqTimer::StartTimer() {
    std::shared_ptr<XqTimer> self = shared_from_this();
    XqTimerController::Instance().AddTimer(self);
    return self;
}

void XqTimer::StopTimer() {
    StopCounting();
    Running = false;
    XqTimerController::Instance().RemoveTimer(*this);
}

// The raised count ends a countdown that is inside one of its own callbacks, as soon as that
// callback returns.
void XqTimer::StopCounting() {
    Executors::StopIEnumerator(TimerCt);
    ++interruptions;
}

// Holding the timer by shared pointer keeps it alive while the coroutine waits, even after it has
// left the controller's list.
Routine XqTimer::CountDown(std::shared_ptr<XqTimer> timer) {
    // The callbacks run as copies, because they may replace themselves.
    const int interruptionsAtStart = timer->interruptions;
    while (timer->TimeLeft > 0) {
        timer->Running = true;
        co_await WaitSeconds(XqTimerController::STEP_COUNTER);
        timer->TimeLeft -= XqTimerController::STEP_COUNTER;
        // A delay of 0.6f less three steps of 0.2f leaves about 1.5e-8, which would cost a fourth
        // step if it were not set to 0. A real overshoot stays negative: a delay of 0.5 ends at
        // about -0.1.
        if (timer->TimeLeft < RoundingRest) timer->TimeLeft = std::min(timer->TimeLeft, 0.0);
        if (const auto report = timer->CallBackRunEveryStep; report && timer->IsRunEveryStep)
            Guarded([&] { report(static_cast<float>(timer->TimeLeft)); });
        // Whoever interrupted has already set the state, and a new countdown may be running, so
        // nothing more is touched here.
        if (timer->interruptions != interruptionsAtStart) co_return;
    }
    timer->Running = false;
    if (const auto complete = timer->CompleteCallback) Guarded(complete);
    // A timer that its complete callback has started again must stay listed, or it would miss the
    // time spent in the background.
    if (timer->interruptions == interruptionsAtStart) XqTimerController::Instance().RemoveTimer(*timer);
}

int64_t& XqTimerController::IncrementId() { return Runtime::Current().Service<TimerIds>().next; }

void XqTimerController::AddTimer(const std::shared_ptr<XqTimer>& timer) {
    // A listed timer gets its full delay back, including one restarted from its own complete
    // callback, which is still listed then. A stopped one has left the list and keeps its
    // TimeLeft.
    if (std::ranges::count(_timers, timer) > 0) timer->ResetTimer();
    else _timers.push_back(timer);
    // Ends the earlier countdown, since two of them would take steps off the same TimeLeft.
    timer->StopCounting();

    // A timer that completes at once may be started again by its callback, and then that handle is the one to keep.
    const int interruptions = timer->interruptions;
    const RoutineHandle countdown = Executors::RunCoroutineWithReturn(XqTimer::CountDown(timer));
    if (timer->interruptions == interruptions) timer->TimerCt = countdown;
}

void XqTimerController::RemoveTimer(const XqTimer& timer) {
    // The id is copied because erasing the entry may free the timer that the argument refers to.
    std::erase_if(_timers, [id = timer.ID](const auto& listed) { return listed->ID == id; });
}

void XqTimerController::OnApplicationPause(bool paused) {
    if (paused) {
        _timeOnPause = Time::RealNow();
        return;
    }
    // This only lowers TimeLeft; the countdown notices after its next step. With 10 seconds left,
    // a pause of 30 gives -20, and the timer completes at about -20.2.
    for (const auto& timer : _timers)
        if (!timer->IsIgnorePauseTime) timer->TimeLeft -= Time::RealNow() - _timeOnPause;
}

}  // namespace Games::Scripts::Utils
