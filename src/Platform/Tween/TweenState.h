#pragma once

#include <functional>

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Tween/Tweens.h"

namespace Platform {

/// What a tween is set to do and how far it has got; wiped when its slot is used again.
struct TweenPlan {
    Handle target;
    TweenState* sequence = nullptr;
    bool killed = false, begun = false, completed = false, unscaled = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    /// Of one loop.
    double duration = 0;
    /// For a step, its place on the sequence's time line.
    double start = 0;
    double elapsed = 0;

    Detail::TweenValue from{0}, to{0};
    Detail::TweenWriter write;
    Detail::TweenReader read;
    std::function<void()> onComplete;

    // For a sequence.
    double lastAppendedAt = 0, position = 0;
    int64_t loop = 0;
};

/// A tween, a sequence or a delayed call. It stands in one list: a sequence's steps, or one of the player's.
struct TweenState : ListNode<TweenState>, TweenPlan, PoolAllocated {
    /// Whether it may still act.
    bool IsLive() const { return !killed && target.IsAlive() && (!sequence || sequence->IsLive()); }
    /// The delay and every loop. Endless loops count as one, as they do inside a sequence.
    double Length() const { return delay + duration * std::max(loops, 1); }
    /// Shows the moment `time` seconds after its start, the delay included, and makes the calls passed on the way.
    void Seek(double time);

    IntrusiveList<TweenState> steps;
    uint32_t slot = 0, generation = 1;

private:
    void Show(double fraction);
    void ShowSteps(double newPosition);
    void PassLoops(int64_t newLoop);
    bool RunsBackward(int64_t loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
};

}  // namespace Platform
