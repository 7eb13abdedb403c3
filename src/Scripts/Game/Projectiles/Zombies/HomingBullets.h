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

class DistanceZombieBullet : public HomingBullet {};

class SummonerBullet : public HomingBullet {};

/// Grows at the gun, hangs a moment and then homes. The death of any enemy of its shooter's row withdraws it.
class NewEnemyStunBullet : public HomingBullet {
public:
    void ExecuteUpdate() override;
    /// Hurts the unit it was fired at, whatever it touched.
    void DealDamage() override { Strike(target); }
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOut() override;
    Task<> ScaleUp();
    Task<> WaitToMove();
    void OnZombieDied(GameEvents::OnZombieDied event);

    float scaleDuration = 0.3f;
    Vec3 targetScale{1};
    float stopDuration = 0.5f;
    bool isReadyToMove = false;
};

}  // namespace Qorbel::Lumvark::Gameplay
