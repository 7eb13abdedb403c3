/*
 * Splits an attack in two: StartFire acquires a target, plays flash, sound and animation and
 * restarts the cooldown, while Fire spawns the volley and queues the move animation.
 */
#include "Scripts/Game/Weapons/Train/BarrelGun.h"

#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::Gameplay {

void BarrelGun::Declare(Fields& fields) {
    Weapon::Declare(fields);
    rig.Declare(fields);
}

void BarrelGun::OnMounted() {
    rig.Hook(*this);
    Weapon::OnMounted();
}

void BarrelGun::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    LookAtTarget();
}

void BarrelGun::StartFire() {
    if (!AcquireTarget()) return;
    rig.Flash();
    AudioManager::Instance().PlayAudio(sound);
    rig.PlayAttack();
    RestartCooldown();
    OnAttackStarted();
}

void BarrelGun::Fire() {
    SpawnProjectitle(Target()).Forget();
    rig.QueueMove();
}

// Two barrels, taking turns by the frame.
Vec3 BarrelGun::GetProjectilePos() const {
    const float side = Time::FrameCount() % 2 == 0 ? 0.05f : -0.05f;
    return Position() + GetTransform().Right() * 0.01f + Vec3{side, 0, 0};
}

Task<> BarrelGun::SpawnProjectitle(Ref<Character> aimedAt) {
    if (!aimedAt) co_return;
    // Taken once, before the wait: the side depends on the frame number, so asking again
    // afterwards could give -0.05 where the shot was aimed from 0.05.
    const Vec3 origin = GetProjectilePos();
    PlaceByPattern(co_await CreateVolley(Normalized(aimedAt->Position() - origin), origin), origin);
}

}  // namespace Qorbel::Lumvark::Gameplay
