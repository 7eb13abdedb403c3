/*
 * Turns towards its target on each update and fires as soon as one is acquired, without waiting
 * for the volley before restarting the cooldown.
 */
#include "Scripts/Game/Weapons/Train/CityShooter.h"

#include "Scripts/Game/CombatRules.h"
#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::Gameplay {

void CityShooter::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    LookAt(Target());
}

void CityShooter::StartFire() {
    // Chosen at the first attempt to fire and kept, since later calls find it set.
    if (!TargetingStrategy()) SetTargetingStrategy(Utilities::GetTargetingStrategy(*this, Data().TargetStrategy));
    if (!AcquireTarget()) return;
    SpawnProjectitle(Target()).Forget();
    RestartCooldown();
}

Task<> CityShooter::SpawnProjectitle(Ref<Character> aimedAt) {
    const Vec3 origin = Position();
    const Volley placed = PlaceByPattern(co_await CreateVolley(aimedAt, origin), origin);
    // One sound per placed shell; an empty volley is silent.
    for (size_t i = 0; i < placed.size(); ++i) AudioManager::Instance().PlayAudio(AudioClipType::Rocket_Fire);
}

}  // namespace Qorbel::Lumvark::Gameplay
