/*
 * Adds a shot effect to BarrelGun: mounting preloads its prefab, and each attack start creates it
 * at the gun's position, both from the same effect row.
 */
#include "Scripts/Game/Weapons/Train/AeroCannon.h"

#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay {

namespace {

const EffectRow& CannonPuff() {
    return GameManager::Instance().SheetGameData().Effects.At(Constants::AERO_CANNON_SHOT_FX);
}

}  // namespace

void AeroCannon::OnMounted() {
    BarrelGun::OnMounted();
    Factory::Current().PreLoadVFX(CannonPuff().PrefabAddr);
}

void AeroCannon::OnAttackStarted() { Factory::Current().CreateEffect(CannonPuff(), Position()).Forget(); }

}  // namespace Qorbel::Lumvark::Gameplay
