#pragma once

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// Moves one transform by one frame's step. Each unit or projectile has its own.
class IMovingStrategy : public PoolAllocated {
public:
    virtual ~IMovingStrategy() = default;

    /// The direction of the last step, as the strategy defines it.
    Vec3 MovementDirection() const { return movementDirection; }
    void SetMovementDirection(Vec3 direction) { movementDirection = direction; }

    virtual void Move(Transform& obj, Vec3 direction, float speed) = 0;
    virtual void Move(Transform& obj, Ref<Transform> target, float speed) = 0;
    /// As for the unit's transform.
    void Move(Transform& obj, Ref<Character> target, float speed);

private:
    Vec3 movementDirection{0};
};

}  // namespace Qorbel::Lumvark::Gameplay
