#pragma once

#include "Scripts/Game/MovingStrategy/IMovingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

/// Flies along a direction, whose length scales the speed, or homes on a target.
class StraightMovingStrategy : public IMovingStrategy {
public:
    using IMovingStrategy::Move;
    void Move(Transform& obj, Vec3 direction, float speed) override;
    void Move(Transform& obj, Ref<Transform> target, float speed) override;
};

/// Walks a unit at its speed, whatever the direction's length.
class WalkingStrategy : public IMovingStrategy {
public:
    using IMovingStrategy::Move;
    void Move(Transform& obj, Ref<Transform> target, float speed) final;

protected:
    /// False, having moved nothing, when `obj` is not a unit.
    bool Walk(Transform& obj, Vec3 direction, float speed);

private:
    /// The object last found to be a unit, which need not be searched again.
    Handle knownUnit;
};

/// Remembers the direction as it was given.
class ZombieStraightMovingStrategy : public WalkingStrategy {
public:
    using WalkingStrategy::Move;
    void Move(Transform& obj, Vec3 direction, float speed) override;
};

/// Remembers the direction as a unit vector.
class BossesStraightMovingStrategy : public WalkingStrategy {
public:
    using WalkingStrategy::Move;
    void Move(Transform& obj, Vec3 direction, float speed) override;
};

}  // namespace Qorbel::Lumvark::Gameplay
