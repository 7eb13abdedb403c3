#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

// These ask their owner to attack, and fire when its skeleton raises "Attack".

/// The ordinary blow, dealt from the fists of an owner that has them.
class ZombieBasicWeapon : public Weapon {
public:
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }

private:
    void OnMounted() override;
};

/// Asks for the second attack animation, and flashes as it fires.
class ZombieStunWeapon : public Weapon {
public:
    void Declare(Fields& fields) override;
    void StartFire() override;
    void Fire() override;

private:
    Ref<ParticleSystem> flashlight;
};

/// Takes turns between the owner's two attack animations, when it has two.
class BigBossEnemyWeapon : public Weapon {
public:
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }

private:
    void OnMounted() override;

    int atkIndex = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
