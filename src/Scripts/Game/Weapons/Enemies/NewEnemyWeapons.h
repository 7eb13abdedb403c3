#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

// These fire at once with their request, so they work on owners that play no attack animation.

class NewEnemyBasicWeapon : public Weapon {
public:
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }
};

/// Blows its owner up once its bullets exist.
class NewExplosionWeapon : public Weapon {
public:
    void StartFire() override;
    void Fire() override { SpawnProjectitle(Target()).Forget(); }

private:
    Task<> SpawnProjectitle(Ref<Character> aimedAt);
};

/// Starts with a full cooldown, shows a charge when it runs out, and searches all the while.
class NewEnemyStunWeapon : public Weapon {
public:
    void ExecuteUpdate() override;
    void StartFire() override;
    void Fire() override;

private:
    void OnMounted() override;
    void Countdown();
    void Recharge();

    /// Whether this cycle's charge has been shown.
    bool enabledVFX = false;
};

}  // namespace Qorbel::Lumvark::Gameplay
