#pragma once

#include <functional>

#include "Scripts/Game/MovingStrategy/IMovingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

/// A thrown arc from where the object starts to a point fixed at the first step, a little ahead of the target on its
/// way to the core. Every step after the arrival calls `onComplete`.
class ParabolaMovingStrategy : public IMovingStrategy {
public:
    ParabolaMovingStrategy(std::function<void()> onComplete, float height)
        : height(height), onComplete(std::move(onComplete)) {}

    using IMovingStrategy::Move;
    /// `point` is the place to aim at, not a direction.
    void Move(Transform& obj, Vec3 point, float speed) override;
    /// Destroys `obj` when the target is gone before the first step.
    void Move(Transform& obj, Ref<Transform> target, float speed) override;

private:
    /// Marks a point that is not set yet.
    static constexpr Vec3 DEFAULT_POS{999, 999, 999};
    static constexpr float DEFAULT_PREDICT_TIME = 15;

    static bool IsSet(Vec3 point) { return SqrLength(point - DEFAULT_POS) >= 1e-10f; }
    static Vec3 Predict(Vec3 point);
    Vec3 ArcPoint(float t) const;
    float ArcLength() const;
    void Step(Transform& obj, float speed);

    Vec3 startPos = DEFAULT_POS;
    Vec3 targetPos = DEFAULT_POS;
    Vec3 lastPosition = DEFAULT_POS;
    float journeyProgress = 0;
    float parabolaLength = 0;
    float height;
    std::function<void()> onComplete;
};

}  // namespace Qorbel::Lumvark::Gameplay
