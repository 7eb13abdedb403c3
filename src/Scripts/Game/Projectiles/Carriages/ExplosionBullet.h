#pragma once

#include "Scripts/Game/Projectiles/ContactProbe.h"
#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// A shell that arcs toward its target and sets its effects off on what it touches and where it lands.
class ExplosionBullet : public Projectile {
public:
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    bool WasCollision() override;
    void Move() override;
    Task<> DealEffect() override;
    void DealDamage() override;
    void Declare(Fields& fields) override;

private:
    void OnAtkZoneModified() override;
    void Throw();
    Task<> OnMoveComplete();

    ContactProbe probe;
    bool arrived = false;
};

}  // namespace Qorbel::Lumvark::Gameplay
