/*
 * Changes tweens through handles that look up their state in the TweenPlayer on each call, so a
 * call on an ended tween leaves it alone. Setters write into the TweenState and return the handle
 * for chaining. Sequence steps go through AddStep, which places them on the time line and
 * lengthens it.
 */
#include "Platform/Tween/Tween.h"

#include <stdexcept>

#include "Platform/Tween/TweenPlayer.h"

namespace Platform {
namespace {

enum class Place { AtEnd, WithLastAppended };

void AddStep(TweenState* sequence, TweenState* step, Place place) {
    if (!sequence) {
        if (step) step->killed = true;  // or it would play on its own
        return;
    }
    if (place == Place::AtEnd) sequence->lastAppendedAt = sequence->duration;
    // The start has moved even if the appended step is gone, so a later Join does not fall in with
    // an earlier step.
    if (!step) return;
    if (step->begun || step->sequence || step == sequence)
        throw std::logic_error("Only a new tween can become a step of a sequence");

    step->sequence = sequence;
    step->start = sequence->lastAppendedAt;
    // LoopForever becomes a single loop, since an endless step would leave no end to append after.
    step->loops = std::max(step->loops, 1);
    sequence->steps.PushBack(*step);
    // Appending a step of length 2 and joining one of length 3 gives a duration of 3, where the
    // next Append starts.
    sequence->duration = std::max(sequence->duration, step->start + step->Length());
}

}  // namespace

TweenState* Tween::Find() const {
    const auto* player = Runtime::Exists() ? Runtime::Current().FindService<TweenPlayer>() : nullptr;
    return player ? player->Find(*this) : nullptr;
}

void Tween::Kill() const {
    if (TweenState* state = Find()) state->killed = true;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = Find()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = Find()) state->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* state = Find()) {
        state->loops = count < 0 ? LoopForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* state = Find()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = Find()) state->onComplete = std::move(callback);
    return *this;
}

Sequence Sequence::Append(Tween step) const {
    AddStep(Find(), step.Find(), Place::AtEnd);
    return *this;
}

Sequence Sequence::Join(Tween step) const {
    AddStep(Find(), step.Find(), Place::WithLastAppended);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* state = Find()) {
        state->lastAppendedAt = state->duration;
        state->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenState* state = Find()) {
        // Create may grow the slots, but each TweenState has its own allocation, so state stays
        // valid.
        TweenState& call = TweenPlayer::Get().Create(state->target, 0);
        call.onComplete = std::move(callback);
        AddStep(state, &call, Place::AtEnd);
    }
    return *this;
}

}  // namespace Platform
