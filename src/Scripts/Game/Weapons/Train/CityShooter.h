#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// The core's turret: lobs its shells at once, with no animation.
class CityShooter : public Weapon {
public:
    void ExecuteUpdate() override;
    void StartFire() override;

private:
    /// It keeps its world position: the core places it.
    void OnMounted() override {}
    Task<> SpawnProjectitle(Ref<Character> aimedAt);
};

}  // namespace Qorbel::Lumvark::Gameplay
