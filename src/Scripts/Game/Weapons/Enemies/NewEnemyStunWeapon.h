#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// Starts with a full cooldown, shows a charge when it runs out, and searches all the while.
class NewEnemyStunWeapon : public Weapon {
public:
    void ExecuteUpdate() override;
    std::string_view AskedAnimation() const override { return AnimNames::ATK2; }
    /// The gun of an owner that has one; any other keeps it where it was made.
    std::optional<Vec3> MountPoint(const Character& owner) const override;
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
