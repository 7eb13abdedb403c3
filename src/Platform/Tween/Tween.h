#pragma once

#include <cstdint>
#include <functional>

#include "Platform/Tween/Ease.h"

namespace Platform {

enum class LoopType { Restart, Yoyo };
inline constexpr int LoopForever = -1;

class TweenPlayer;
struct TweenState;

/// A handle to a motion made by one of the `Tweens` functions, which plays whether or not the handle is kept.
/// Every call is harmless on an empty handle and once the tween has ended.
class Tween {
public:
    Tween() = default;

    /// False once it has completed, been killed or lost its target.
    bool IsActive() const { return Find() != nullptr; }
    /// Stops it where it is; nothing more of it is called.
    void Kill() const;

    /// `Ease::OutQuad` unless set; linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// A wait before the first loop.
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `LoopForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on unscaled time. The steps of a sequence follow the sequence.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnComplete(std::function<void()> callback) const;

private:
    friend TweenPlayer;
    friend class Sequence;

    Tween(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}
    TweenState* Find() const;

    uint32_t slot = 0, generation = 0;
};

/// Tweens, waits and calls on one time line. Build it in the frame it is made, and give each step its delay and
/// loops before adding it. A step whose own target is gone is skipped.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Starts when everything before it has ended.
    Sequence Append(Tween step) const;
    /// Starts together with the step appended last.
    Sequence Join(Tween step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    Sequence SetEase(Ease ease) const { return Tween::SetEase(ease), *this; }
    Sequence SetDelay(float seconds) const { return Tween::SetDelay(seconds), *this; }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Tween::SetLoops(count, type), *this;
    }
    Sequence SetUnscaled(bool unscaled = true) const { return Tween::SetUnscaled(unscaled), *this; }
    Sequence OnComplete(std::function<void()> callback) const { return Tween::OnComplete(std::move(callback)), *this; }

private:
    friend TweenPlayer;

    explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace Platform
