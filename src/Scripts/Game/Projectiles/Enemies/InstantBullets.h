#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// A blow rather than a shot: it hurts its target as it is made, and never flies or ages.
class InstantBullet : public Projectile {
public:
    bool Takes(Aim aim) const override { return aim == Aim::AtUnit; }
    void ExecuteUpdate() override {}
    /// At its own place, turned away from what it hit.
    Task<> DealEffect() override;
    /// Hurts the target, and ends.
    void DealDamage() override;

protected:
    Task<> DealEffectThenDamage();
    /// Away from the nearest thing that it could strike.
    float ImpactAngle() const;
};

/// The ordinary blow; it does not wait for its effects, and it is gone before they exist.
class BaseZombieBullet : public InstantBullet {
public:
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    /// Where it struck, once it has ended: an effect that needs its shot, a blast, does not happen.
    Task<> DealEffect() override;
};

/// The blast of an enemy that blows itself up.
class ExplodingZombieBullet : public InstantBullet {
public:
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
};

/// Carries a stun, whose effect is made out of sight.
class ZombieStunBullet : public InstantBullet {
public:
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    Task<> DealEffect() override { return CreateEffects({0, 100, 0}); }
};

}  // namespace Qorbel::Lumvark::Gameplay
