#pragma once

#include "Scripts/Game/Projectiles/ContactProbe.h"
#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// Flies straight at its target and hits whatever it touches on the way. It ends quietly when the target is gone.
class HomingBullet : public Projectile {
public:
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    bool WasCollision() override;
    void Move() override;
    Task<> DealEffect() override;
    void DealDamage() override;
    void Declare(Fields& fields) override;
    void OnDrawGizmos() override;

protected:
    /// The set-up that both target forms end in.
    virtual void SetOut();

private:
    void OnAtkZoneModified() override;

    ContactProbe probe;
};

/// A ranged enemy's shot.
class DistanceZombieBullet : public HomingBullet {};

/// A summoner's shot.
class SummonerBullet : public HomingBullet {};

}  // namespace Qorbel::Lumvark::Gameplay
