#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// Fires at once with its request, so it works on an owner that plays no attack animation.
class NewEnemyBasicWeapon : public Weapon {
public:
    std::string_view AskedAnimation() const override { return AnimNames::ATK; }
    void StartFire() override;
    void Fire() override { CreateVolley(Target(), Position()).Forget(); }
};

}  // namespace Qorbel::Lumvark::Gameplay
