#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// A ring around its weapon that springs when a unit steps on its rim, and then hits everything inside it.
class TrapBullet : public Projectile {
public:
    /// Gives it an orbit, which it never follows.
    void SetStartAngle(float angle);

    bool Takes(Aim aim) const override { return aim == Aim::Along; }
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    bool WasCollision() override;
    void Move() override {}
    void Declare(Fields& fields) override;

private:
    void OnAtkZoneModified() override;

    float baseCollisionRange = 0;
    float collisionRange = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
