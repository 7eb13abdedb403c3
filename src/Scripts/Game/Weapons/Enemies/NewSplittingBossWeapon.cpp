/*
 * Fires the boss's lasers in two stages: StartFire acquires a target and requests the animation,
 * and Fire spawns the volley. New beams join the projectiles list, which ExecuteUpdate checks to
 * stop the laser sound once none is alive. Pause and resume events stop and start that sound as
 * well.
 */
#include "Scripts/Game/Weapons/Enemies/NewSplittingBossWeapon.h"

#include "Scripts/Global/Audio/AudioManager.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void NewSplittingBossWeapon::Declare(Fields& fields) {
    Weapon::Declare(fields);
    fields.Add("fireTransform", fireTransform);
}

void NewSplittingBossWeapon::OnMounted() {
    Weapon::OnMounted();
    // Comes after the base mounting, so it overrides any rotation set there.
    GetTransform().SetLocalRotation(NoRotation);
}

void NewSplittingBossWeapon::OnEnable() {
    Weapon::OnEnable();
    EventDispatcher::Instance().Register<GameEvents::OnPause>(this, &NewSplittingBossWeapon::OnGamePause);
    EventDispatcher::Instance().Register<GameEvents::OnResume>(this, &NewSplittingBossWeapon::OnGameResume);
}

void NewSplittingBossWeapon::OnDisable() {
    Weapon::OnDisable();
    EventDispatcher::Instance().Unregister<GameEvents::OnPause>(this, &NewSplittingBossWeapon::OnGamePause);
    EventDispatcher::Instance().Unregister<GameEvents::OnResume>(this, &NewSplittingBossWeapon::OnGameResume);
}

void NewSplittingBossWeapon::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    if (!AnyAlive(projectiles)) StopLaserSFX();
}

void NewSplittingBossWeapon::StartFire() {
    if (!AcquireTarget()) return;
    // Cleared before the request, so that a Fire raised during it would not be swallowed by the
    // last attack's flag.
    hasSpawnedAttack = false;
    RequestAttack(AskedAnimation());
}

void NewSplittingBossWeapon::Fire() {
    // The first call of an attack finds false and spawns; further calls find true and do nothing
    // until the next StartFire.
    if (!std::exchange(hasSpawnedAttack, true)) SpawnProjectitle(Target()).Forget();
}

Task<> NewSplittingBossWeapon::SpawnProjectitle(Ref<Character> aimedAt) {
    const Vec3 origin = fireTransform ? fireTransform->Position() : Position();
    const Volley lasers = co_await CreateVolley(aimedAt, origin);
    // The weapon can be destroyed while the volley is being created, and its members must not be
    // used after that.
    if (IsDestroyed()) co_return;
    std::erase_if(projectiles, [](const Ref<Projectile>& laser) { return !laser; });
    // Appended rather than assigned, so a beam left from an earlier volley still keeps the sound
    // going.
    projectiles.insert(projectiles.end(), lasers.begin(), lasers.end());
    PlayLaserSFX();
    PlaceAtFirePoint(lasers, origin, fireTransform);
}

void NewSplittingBossWeapon::PlayLaserSFX() const {
    AudioManager::Instance().PlayAudio(AudioClipType::Laser_Beam_Boss);
}

void NewSplittingBossWeapon::StopLaserSFX() const {
    AudioManager::Instance().StopAudio(AudioClipType::Laser_Beam_Boss);
}

}  // namespace Qorbel::Lumvark::Gameplay
