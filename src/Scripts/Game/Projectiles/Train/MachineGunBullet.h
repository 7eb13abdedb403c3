#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// Flies straight and hits the first thing in its way. It has no effects, whatever its row lists.
/// It is drawn pointing up.
class MachineGunBullet : public Projectile {
public:
    bool Takes(Aim aim) const override { return aim == Aim::Along; }
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    bool WasCollision() override;
    void OnHit() override;
    void Declare(Fields& fields) override;

private:
    void OnAtkZoneModified() override;

    float baseCollisionRadius = 0.1f;
    float collisionRadius = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
