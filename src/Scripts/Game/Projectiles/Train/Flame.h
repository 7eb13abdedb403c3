#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// Rides on its weapon and burns what stands on screen inside a cone, out to the weapon's range.
class Flame : public Projectile {
public:
    bool Takes(Aim aim) const override { return aim == Aim::Along; }
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    bool WasCollision() override;
    void Declare(Fields& fields) override;
    void OnDrawGizmos() override;

private:
    void OnAtkZoneModified() override { GetTransform().SetLocalScale(Owner()->RangeScale()); }
    bool IsInCone(Vec2 point) const;

    /// The full opening, in degrees.
    float baseCollisionAngle = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
