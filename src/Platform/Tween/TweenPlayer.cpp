#include "Platform/Tween/TweenPlayer.h"

namespace Platform {
namespace {

bool HasEnded(const TweenState& state) {
    return !state.IsLive() || (state.sequence ? HasEnded(*state.sequence) : state.completed);
}

}  // namespace

TweenPlayer::TweenPlayer() {
    Runtime::Current().AddStep(Phase::Tweens, [this] { Advance(); });
}

TweenState& TweenPlayer::Create(Handle target, double duration) {
    TweenState* state = spare.PopFront();
    if (!state) {
        state = slots.emplace_back(std::make_unique<TweenState>()).get();
        state->slot = static_cast<uint32_t>(slots.size() - 1);
    }
    state->target = target;
    state->duration = std::max(0., duration);
    fresh.PushBack(*state);
    return *state;
}

TweenState* TweenPlayer::Find(Tween tween) const {
    if (tween.slot >= slots.size()) return nullptr;
    TweenState& state = *slots[tween.slot];
    return state.generation == tween.generation && !HasEnded(state) ? &state : nullptr;
}

void TweenPlayer::KillAll(Handle target) {
    for (const auto& state : slots)
        if (state->target.IsAlive() && state->target == target) state->killed = true;
}

// Killing only marks a tween, and only this pass takes one out, so callbacks may kill and create freely.
void TweenPlayer::Advance() {
    const Clock& clock = Runtime::Current().clock;
    playing.Append(fresh);
    for (auto next = playing.begin(); next != playing.end();) {
        TweenState& state = *next;
        state.elapsed += state.unscaled ? clock.unscaledDelta : clock.delta;
        try {
            if (state.IsLive()) state.Seek(state.elapsed);
        } catch (...) {
            LogException();
            state.killed = true;
        }
        ++next;
        if (HasEnded(state)) Recycle(state);
    }
}

void TweenPlayer::Recycle(TweenState& state) {
    // A sequence before its steps, as they were made: the next one then takes the same slots in the same order, and a
    // pass keeps reading memory from front to back.
    spare.PushBack(state);
    while (!state.steps.empty()) Recycle(state.steps.front());
    ++state.generation;
    static_cast<TweenPlan&>(state) = {};
}

}  // namespace Platform
