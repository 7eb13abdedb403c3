#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// Orbits its weapon at the weapon's range and cuts whatever it touches. It ends when its wagon takes a perk.
class Disk : public Projectile {
public:
    /// Starts a new orbit at that angle, in degrees.
    void SetStartAngle(float angle);

    bool Takes(Aim aim) const override { return aim == Aim::Along; }
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    bool WasCollision() override;
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAtkZoneModified() override;
    void OnPerkAdded(GameEvents::OnPerkChosen event);

    float baseCollisionRange = 0;
    float collisionRange = 0;
};

/// An orbit around the weapon, at its present range.
std::unique_ptr<IMovingStrategy> OrbitAround(const Weapon& weapon, float startAngle);

}  // namespace Qorbel::Lumvark::Gameplay
