#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

// These ask their owner to attack, and fire when its skeleton raises "Attack".

/// The ordinary blow, dealt from the fists of an owner that has them.
class ZombieBasicWeapon : public Weapon {
public:
    std::string_view AskedAnimation() const override { return AnimNames::ATK; }
    std::optional<Vec3> MountPoint(const Character& owner) const override;
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }
};

/// Asks for the second attack animation, and flashes as it fires.
class ZombieStunWeapon : public Weapon {
public:
    void Declare(Fields& fields) override;
    std::string_view AskedAnimation() const override { return AnimNames::ATK2; }
    void StartFire() override;
    void Fire() override;

private:
    Ref<ParticleSystem> flashlight;
};

/// Takes turns between the owner's two attack animations, when it has two.
class BigBossEnemyWeapon : public Weapon {
public:
    /// The first attack, and every attack of an owner without a second.
    std::string_view AskedAnimation() const override { return AnimNames::ATK; }
    std::optional<Vec3> MountPoint(const Character& owner) const override;
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }

private:
    int atkIndex = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
