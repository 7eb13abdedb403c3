#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// A beam that stays on its weapon and hurts its target at a steady rate, with no hit test.
class SplittingBossLaser : public Projectile {
public:
    using Projectile::Initialize;
    bool Takes(Aim) const override { return true; }
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    void ExecuteUpdate() override;
    void DealDamage() override { Strike(target); }
    Task<> DealEffect() override;
    void OnDrawGizmos() override;

private:
    void OnAtkZoneModified() override { GetTransform().SetLocalScale(Owner()->RangeScale()); }
    void LifeTimeCountdown() override;

    float dmgCoolDown = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
