/*
 * Builds the ready-made tweens from two functions: a reader that fetches the start value once,
 * when the tween begins, and a writer that turns start, end and progress into a change on the
 * target. `StartTween` stores both in a state owned by `TweenPlayer` and gives the caller only a
 * handle. Paths and shakes work out their shape up front and keep it inside the writer. A sequence
 * has neither function, since its steps do the writing.
 */
#include "Platform/Tween/Tweens.h"

#include "Platform/Core/Random.h"
#include "Platform/Tween/CurvePath.h"
#include "Platform/Tween/TweenPlayer.h"

namespace Platform {

using Detail::StartTween;
using Detail::TweenValue;

// The state plays no earlier than the next pass, so options chained onto the returned handle still
// come in time. With a null `read`, `from` stays zero; with a null `write`, only time passes.
Tween Detail::StartTween(TweenTarget target, TweenReader read, TweenWriter write, TweenValue to, float duration) {
    TweenState& state = TweenPlayer::Get().Create(target.GetHandle(), duration);
    state.read = std::move(read);
    state.write = std::move(write);
    state.to = to;
    return TweenPlayer::HandleOf(state);
}

namespace Tweens {
namespace {

template <auto Get, void (Transform::*Set)(Vec3)>
Tween ToVector(Ref<Transform> target, Vec3 end, float duration) {
    Transform* object = target.Get();
    return To(
        target, [object] { return (object->*Get)(); }, [object](Vec3 value) { (object->*Set)(value); }, end, duration);
}

/// The offsets that a shake passes through at even intervals, from rest to rest.
std::vector<Vec2> Swings(float duration, const ShakeOptions& options) {
    // A `vibrato` of 10 over 0.5 seconds gives 5 swings and 7 entries, the first and last being
    // zero. With `fadeOut` the swings keep 1, 0.8, 0.6, 0.4 and 0.2 of the strength.
    const int count = std::max(2, RoundToInt(static_cast<float>(options.vibrato) * duration));
    RandomStream& random = Random::Cosmetic();
    std::vector<Vec2> swings(count + 2, Vec2{0});
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        const float fade = options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        swings[i + 1] = DirectionOf(angle) * options.strength * fade;
        angle += 180 + random.Range(-options.randomness, options.randomness);
    }
    return swings;
}

}  // namespace

Tween Move(Ref<Transform> target, Vec3 position, float duration) {
    return ToVector<&Transform::Position, &Transform::SetPosition>(target, position, duration);
}

Tween Scale(Ref<Transform> target, Vec3 localScale, float duration) {
    return ToVector<&Transform::LocalScale, &Transform::SetLocalScale>(target, localScale, duration);
}

Tween Scale(Ref<Transform> target, float localScale, float duration) {
    return Scale(target, Vec3{localScale}, duration);
}

Tween RotateBy(Ref<Transform> target, Vec3 degrees, float duration) {
    Transform* object = target.Get();
    const auto read = [object] {
        const Quat rotation = object->LocalRotation();
        return TweenValue{rotation.w, rotation.x, rotation.y, rotation.z};
    };
    const auto write = [object](TweenValue from, TweenValue turn, float t) {
        // Scaling the angles, rather than blending two rotations, keeps full turns: 720 degrees
        // are 360 at half progress.
        object->SetLocalRotation(Quat{from[0], from[1], from[2], from[3]} * FromEuler(Vec3(turn) * t));
    };
    return StartTween(target, read, write, Detail::Pack(degrees), duration);
}

Tween Path(Ref<Transform> target, std::span<const Vec3> points, float duration, int subdivisions) {
    auto write = [object = target.Get(), path = CurvePath(points, subdivisions)](TweenValue, TweenValue, float t) {
        object->SetPosition(path.At(t));
    };
    return StartTween(target, nullptr, std::move(write), {}, duration);
}

Tween Shake(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
            const ShakeOptions& options) {
    auto write = [set = std::move(set), swings = Swings(duration, options)](TweenValue rest, TweenValue, float t) {
        const float place = Clamp01(t) * static_cast<float>(swings.size() - 1);
        // With 7 entries and t = 1, `place` is 6. Capping `swing` at 5 keeps `swing + 1` inside
        // the vector and lands on the last zero, which is rest.
        const size_t swing = std::min(static_cast<size_t>(place), swings.size() - 2);
        set(Vec2(rest) +
            Lerp(swings[swing], swings[swing + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(swing))));
    };
    auto read = [get = std::move(get)] { return Detail::Pack(get()); };
    return StartTween(target, std::move(read), std::move(write), {}, duration).SetEase(Ease::Linear);
}

Tween Shake(Ref<Transform> target, float duration, const ShakeOptions& options) {
    Transform* object = target.Get();
    const auto get = [object] { return Vec2(object->LocalPosition()); };
    // Depth is read again at each write, so a change of z during the shake survives.
    const auto set = [object](Vec2 value) { object->SetLocalPosition({value, object->LocalPosition().z}); };
    return Shake(target, get, set, duration, options);
}

Sequence NewSequence(TweenTarget target) {
    // Linear replaces the default ease, which would bend the time line and play the steps off
    // their places.
    return TweenPlayer::SequenceOf(TweenPlayer::Get().Create(target.GetHandle(), 0)).SetEase(Ease::Linear);
}

Tween DelayedCall(TweenTarget target, float seconds, std::function<void()> callback) {
    return StartTween(target, nullptr, nullptr, {}, seconds).OnComplete(std::move(callback));
}

void KillAll(TweenTarget target) { TweenPlayer::Get().KillAll(target.GetHandle()); }

}  // namespace Tweens
}  // namespace Platform
