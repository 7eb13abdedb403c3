#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

// Both keep their world position when they are mounted: the core places them.

/// The core's turret: lobs its shells at once, with no animation.
class CityShooter : public Weapon {
public:
    void ExecuteUpdate() override;
    void StartFire() override;

private:
    void OnMounted() override {}
    Task<> SpawnProjectitle(Ref<Character> aimedAt);
};

/// Lays a ring around the core when an enemy is near.
class Trap : public Weapon {
public:
    void StartFire() override;

private:
    void OnMounted() override {}
    Task<Volley> SpawnProjectitle(Ref<Character> aimedAt);
};

}  // namespace Qorbel::Lumvark::Gameplay
