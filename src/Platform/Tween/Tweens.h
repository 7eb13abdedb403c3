#pragma once

#include <glm/vec4.hpp>

#include <span>
#include <type_traits>

#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

/// The object that a tween is linked to. The tween dies silently with it, so its functions may capture the target by
/// plain pointer. Deactivating the target does not stop it.
using TweenTarget = Ref<const Object>;

namespace Detail {

/// Room for any value that can be tweened, so that tweens of every type share one pool.
using TweenValue = glm::vec4;
using TweenReader = std::function<TweenValue()>;
using TweenWriter = std::function<void(TweenValue from, TweenValue to, float progress)>;

inline TweenValue Pack(float value) { return {value, 0, 0, 0}; }
inline TweenValue Pack(Vec2 value) { return {value, 0, 0}; }
inline TweenValue Pack(Vec3 value) { return {value, 0}; }
inline TweenValue Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class V>
V Unpack(TweenValue value) {
    if constexpr (std::same_as<V, float>) return value.x;
    else if constexpr (std::same_as<V, Color>) return {value.x, value.y, value.z, value.w};
    else return V(value);
}

Tween StartTween(TweenTarget target, TweenReader read, TweenWriter write, TweenValue to, float duration);

}  // namespace Detail

/// Makes tweens. Each takes its start value when it starts, after its delay or at its place in a sequence.
/// One of no length ends in the next tween pass.
namespace Tweens {

/// Moves a float, `Vec2`, `Vec3` or `Color` to `end`:
///
///     Tweens::To(this, [this] { return alpha; }, [this](float value) { SetAlpha(value); }, 0, 0.25f);
template <class Getter, class Setter, class V = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween To(TweenTarget target, Getter get, Setter set, std::type_identity_t<V> end, float duration) {
    using namespace Detail;
    const auto write = [set](TweenValue from, TweenValue to, float t) {
        set(Unpack<V>(t == 1 ? to : Lerp(from, to, t)));
    };
    return StartTween(target, [get] { return Pack(get()); }, write, Pack(end), duration);
}

/// The same through a component's accessors: `Tweens::To(image, &Image::Fill, &Image::SetFill, 1, 0.15f)`.
template <class T, class Owner, class V, class Setter>
Tween To(Ref<T> target, V (Owner::*get)() const, Setter set, std::remove_cvref_t<V> end, float duration) {
    T* object = target.Get();
    return To(
        TweenTarget(target), [object, get] { return (object->*get)(); },
        [object, set](std::remove_cvref_t<V> value) { (object->*set)(value); }, end, duration);
}

Tween Move(Ref<Transform> target, Vec3 position, float duration);
Tween Scale(Ref<Transform> target, Vec3 localScale, float duration);
Tween Scale(Ref<Transform> target, float localScale, float duration);
/// Turns by Euler angles from the local rotation it starts with; they may exceed a full turn.
Tween RotateBy(Ref<Transform> target, Vec3 degrees, float duration);
/// Follows the Catmull-Rom curve through the world points, first to last. Progress is distance along the curve,
/// measured in `subdivisions` chords per segment, so with a linear ease the speed is constant.
Tween Path(Ref<Transform> target, std::span<const Vec3> points, float duration, int subdivisions = 10);

struct ShakeOptions {
    /// The farthest swing along each axis.
    Vec2 strength{1};
    /// Swings per second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// Swings a position about its start and ends there. Draws from the cosmetic stream.
Tween Shake(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
            const ShakeOptions& options);
/// Shakes the local position.
Tween Shake(Ref<Transform> target, float duration, const ShakeOptions& options);

Sequence NewSequence(TweenTarget target);
/// In game time, unless `SetUnscaled` follows.
Tween DelayedCall(TweenTarget target, float seconds, std::function<void()> callback);
/// Kills every tween and sequence linked to exactly this object.
void KillAll(TweenTarget target);

}  // namespace Tweens
}  // namespace Platform
