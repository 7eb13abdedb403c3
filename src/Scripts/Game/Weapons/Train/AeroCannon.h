#pragma once

#include "Scripts/Game/Weapons/Train/BarrelGun.h"

namespace Qorbel::Lumvark::Gameplay {

/// The log cannon: each attack starts with a puff of air.
class AeroCannon : public BarrelGun {
public:
    AeroCannon() : BarrelGun(AudioClipType::Aero_Cannon) {}

private:
    void OnMounted() override;
    void OnAttackStarted() override;
};

}  // namespace Qorbel::Lumvark::Gameplay
