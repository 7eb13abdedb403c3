#pragma once

#include "Scripts/Game/Projectiles/Enemies/HomingBullets.h"

namespace Qorbel::Lumvark::Gameplay {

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
