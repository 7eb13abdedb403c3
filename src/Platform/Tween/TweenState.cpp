#include "Platform/Tween/TweenState.h"

#include <limits>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

/// Positions on a time line that lie safely outside every step, whatever the rounding.
constexpr double AfterAll = std::numeric_limits<double>::infinity(), BeforeAll = -AfterAll;

}  // namespace

void TweenState::Seek(double time) {
    time -= delay;
    if (time < 0) {
        // A sequence that loops, or whose ease turns back, has rewound past this step.
        if (begun && write) write(from, to, 0);
        if (begun) ShowSteps(BeforeAll);
        begun = completed = false;
        loop = 0;
        return;
    }
    begun = true;
    if (read) from = std::exchange(read, nullptr)();

    const bool ends = duration == 0 || (loops != LoopForever && time >= duration * loops);
    const int64_t newLoop = ends ? std::max(loops, 1) - 1 : static_cast<int64_t>(time / duration);
    const double fraction = ends ? 1 : time / duration - static_cast<double>(newLoop);
    PassLoops(newLoop);
    Show(RunsBackward(newLoop) ? 1 - fraction : fraction);

    const bool wasCompleted = std::exchange(completed, ends);
    if (ends && !wasCompleted && onComplete && IsLive()) Guarded(onComplete);
}

void TweenState::Show(double fraction) {
    const float progress = Evaluate(ease, static_cast<float>(fraction));
    if (write) write(from, to, progress);
    else if (fraction >= 1) ShowSteps(AfterAll);
    else ShowSteps(duration * (ease == Ease::Linear ? fraction : std::max(progress, 0.f)));
}

void TweenState::ShowSteps(double newPosition) {
    // Going back undoes the steps last to first, so that the earliest has the last word on a value they share.
    if (newPosition < std::exchange(position, newPosition)) {
        for (auto next = steps.end(); next != steps.begin();) {
            TweenState& step = *--next;
            if (step.begun && newPosition < step.start + step.Length() && step.IsLive())
                step.Seek(newPosition - step.start);
        }
    }
    for (TweenState& step : steps) {
        if (step.start > newPosition) break;
        if (!step.completed && step.IsLive()) step.Seek(newPosition - step.start);
    }
}

// However long the frame, a sequence plays every loop to its end, so that none of its calls is lost.
void TweenState::PassLoops(int64_t newLoop) {
    for (; !steps.empty() && loop < newLoop && IsLive(); ++loop) {
        ShowSteps(RunsBackward(loop) ? BeforeAll : AfterAll);
        if (loopType == LoopType::Restart) ShowSteps(BeforeAll);
    }
    loop = newLoop;
}

}  // namespace Platform
