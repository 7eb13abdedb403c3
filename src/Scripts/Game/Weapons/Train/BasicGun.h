#pragma once

#include "Scripts/Game/Weapons/Train/BarrelGun.h"

namespace Qorbel::Lumvark::Gameplay {

/// The machine gun.
class BasicGun : public BarrelGun {
public:
    BasicGun() : BarrelGun(AudioClipType::Machine_Gun_Shot) {}
};

}  // namespace Qorbel::Lumvark::Gameplay
