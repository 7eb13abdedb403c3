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

/// Walks a unit at its speed, whatever the direction's length, and remembers the direction as it was given.
class ZombieStraightMovingStrategy : public IMovingStrategy {
public:
    using IMovingStrategy::Move;
    void Move(Transform& obj, Vec3 direction, float speed) override;
    void Move(Transform& obj, Ref<Transform> target, float speed) override;
};

/// Walks like a zombie, and remembers the direction as a unit vector.
class BossesStraightMovingStrategy : public IMovingStrategy {
public:
    using IMovingStrategy::Move;
    void Move(Transform& obj, Vec3 direction, float speed) override;
    void Move(Transform& obj, Ref<Transform> target, float speed) override;
};

}  // namespace Qorbel::Lumvark::Gameplay
