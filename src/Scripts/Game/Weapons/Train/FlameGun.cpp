/*
 * Runs a flame weapon from its cooldown to its sound. An update may start an attack, whose
 * animation event later calls `Fire`; that creates the volley asynchronously and places it on the
 * weapon. `projectiles` and `fireAudioSource` tie the roar to the flames: an update that finds no
 * flame of the latest volley left ends it.
 */
#include "Scripts/Game/Weapons/Train/FlameGun.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void FlameGun::Declare(Fields& fields) {
    Weapon::Declare(fields);
    rig.Declare(fields);
    fields.Add("fireTransform", fireTransform);
    fields.Add("eulerAngles", eulerAngles);
}

void FlameGun::OnMounted() {
    Weapon::OnMounted();
    GetTransform().SetLocalEulerAngles(eulerAngles);
}

void FlameGun::OnEnable() {
    Weapon::OnEnable();
    rig.Hook(*this);
    EventDispatcher::Instance().Register<GameEvents::OnPause>(this, &FlameGun::OnGamePause);
    EventDispatcher::Instance().Register<GameEvents::OnResume>(this, &FlameGun::OnGameResume);
}

void FlameGun::OnDisable() {
    Weapon::OnDisable();
    rig.Unhook(*this);
    EventDispatcher::Instance().Unregister<GameEvents::OnPause>(this, &FlameGun::OnGamePause);
    EventDispatcher::Instance().Unregister<GameEvents::OnResume>(this, &FlameGun::OnGameResume);
    StopFireSFX();  // nothing else would stop the loop now
}

void FlameGun::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    if (!AnyAlive(projectiles)) StopFireSFX();
}

void FlameGun::StartFire() {
    if (!IsReady()) return;
    rig.Flash();
    // Forced because the cooldown restarts either way: an attack still playing would otherwise be
    // left alone, and this one would bring no event of its own.
    rig.PlayAttack(true);
    RestartCooldown();
}

void FlameGun::Fire() {
    SpawnProjectitle().Forget();
    rig.QueueMove();
}

Task<> FlameGun::SpawnProjectitle() {
    const Vec3 origin = Position();
    projectiles = co_await CreateVolley(Vec3{0}, origin);
    // Flames that arrive during a pause or a stun stay silent: no update would come to end the sound.
    if (IsActiveAndEnabled() && GameManager::Instance().GameState() == GameState::PLAY) PlayFireSFX();
    PlaceAtFirePoint(projectiles, origin, fireTransform);
}

void FlameGun::PlayFireSFX() {
    // Keeps to one loop: a volley that arrives while a source is held adds no second one. If the
    // request was dropped, the field stays empty and the next volley asks again.
    if (!fireAudioSource) fireAudioSource = AudioManager::Instance().GetSourceAndPlayAudio(AudioClipType::Laser_Beam);
}

void FlameGun::StopFireSFX() {
    // The field is emptied along with the stop, since the pooled source may go to another sound
    // that a second stop would cut off.
    if (fireAudioSource) std::exchange(fireAudioSource, nullptr)->Stop();
}

}  // namespace Qorbel::Lumvark::Gameplay
