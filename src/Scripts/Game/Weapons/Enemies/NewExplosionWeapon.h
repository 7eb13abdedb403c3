#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// Fires at once with its request, and blows its owner up once its bullets exist.
class NewExplosionWeapon : public Weapon {
public:
    std::string_view AskedAnimation() const override { return AnimNames::ATK; }
    void StartFire() override;
    void Fire() override { SpawnProjectitle(Target()).Forget(); }

private:
    Task<> SpawnProjectitle(Ref<Character> aimedAt);
};

}  // namespace Qorbel::Lumvark::Gameplay
