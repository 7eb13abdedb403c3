/*
 * Drives two weapons that fire the moment a target is acquired and restart their cooldown without
 * waiting for the volley. CityShooter hands the target itself to the volley and arranges the
 * result by pattern.
 */
#include "Scripts/Game/Weapons/Train/CoreWeapons.h"

#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::Gameplay {

void CityShooter::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    LookAt(Target());
}

void CityShooter::StartFire() {
    if (!AcquireTarget()) return;
    SpawnProjectitle(Target()).Forget();
    RestartCooldown();
}

Task<> CityShooter::SpawnProjectitle(Ref<Character> aimedAt) {
    const Vec3 origin = Position();
    const Volley placed = PlaceByPattern(co_await CreateVolley(aimedAt, origin), origin);
    for (size_t i = 0; i < placed.size(); ++i) AudioManager::Instance().PlayAudio(AudioClipType::Rocket_Fire);
}

void Trap::StartFire() {
    if (!AcquireTarget()) return;
    SpawnProjectitle(Target()).Forget();
    RestartCooldown();
}

Task<Weapon::Volley> Trap::SpawnProjectitle(Ref<Character> aimedAt) {
    // Sends a unit direction, not the target: an offset of (3, 4, 0) becomes (0.6, 0.8, 0).
    return CreateVolley(Normalized(aimedAt->Position() - Position()), Position());
}

}  // namespace Qorbel::Lumvark::Gameplay
