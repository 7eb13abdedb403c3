#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// Lays a ring around the core when an enemy is near.
class Trap : public Weapon {
public:
    Aim Sends() const override { return Aim::Along; }
    void StartFire() override;

private:
    /// It keeps its world position: the core places it.
    void OnMounted() override {}
    Task<Volley> SpawnProjectitle(Ref<Character> aimedAt);
};

}  // namespace Qorbel::Lumvark::Gameplay
