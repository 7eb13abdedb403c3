#pragma once

#include "Scripts/Game/Weapons/Train/GunRig.h"

namespace Qorbel::Lumvark::Gameplay {

/// Sets disks orbiting its wagon whenever its cooldown allows, with or without enemies near.
class DiskGun : public Weapon {
public:
    Aim Sends() const override { return Aim::Along; }
    void Declare(Fields& fields) override;
    void StartFire() override;
    /// The flying disks end at every perk, so a new set follows at once.
    void OnPerkAdded() override;

private:
    Task<> SpawnProjectitle();

    GunRig rig;
};

}  // namespace Qorbel::Lumvark::Gameplay
