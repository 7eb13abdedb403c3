#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Runtime.h"
#include "Platform/Tween/TweenState.h"

namespace Platform {

/// Owns every tween and advances them once a frame, oldest first. The slots of ended tweens are used again.
class TweenPlayer {
public:
    TweenPlayer();
    static TweenPlayer& Get() { return Runtime::Current().Service<TweenPlayer>(); }

    /// A tween that does nothing yet. It starts to play with the next pass.
    TweenState& Create(Handle target, double duration);
    static Tween HandleOf(const TweenState& state) { return {state.slot, state.generation}; }
    static Sequence SequenceOf(const TweenState& state) { return Sequence(HandleOf(state)); }
    /// Null once the tween has ended.
    TweenState* Find(Tween tween) const;
    void KillAll(Handle target);

private:
    void Advance();
    void Recycle(TweenState& state);

    std::vector<std::unique_ptr<TweenState>> slots;
    IntrusiveList<TweenState> fresh, playing, spare;
};

}  // namespace Platform
