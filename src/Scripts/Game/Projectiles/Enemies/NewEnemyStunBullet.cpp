/*
 * Holds a homing shot still while it grows and then waits, before it lets the shot fly. SetOut
 * starts ScaleUp, which hands over to WaitToMove, and the isReadyToMove flag set at its end
 * switches ExecuteUpdate to the full homing frame. The death event is subscribed to while the shot
 * is enabled.
 */
#include "Scripts/Game/Projectiles/Enemies/NewEnemyStunBullet.h"

#include "Platform/Render/Renderer.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void NewEnemyStunBullet::Declare(Fields& fields) {
    HomingBullet::Declare(fields);
    fields.Add("scaleDuration", scaleDuration);
    fields.Add("targetScale", targetScale);
    fields.Add("stopDuration", stopDuration);
}

void NewEnemyStunBullet::OnEnable() {
    HomingBullet::OnEnable();
    EventDispatcher::Instance().Register<GameEvents::OnZombieDied>(this, &NewEnemyStunBullet::OnZombieDied);
}

void NewEnemyStunBullet::OnDisable() {
    HomingBullet::OnDisable();
    EventDispatcher::Instance().Unregister<GameEvents::OnZombieDied>(this, &NewEnemyStunBullet::OnZombieDied);
}

void NewEnemyStunBullet::SetOut() {
    HomingBullet::SetOut();
    isReadyToMove = false;
    ScaleUp().Forget();
}

Task<> NewEnemyStunBullet::ScaleUp() {
    const auto grow = [this](float share) {
        if (View()) View()->GetTransform().SetLocalScale(targetScale * Clamp01(share));
    };
    for (float t = 0; t < scaleDuration; co_await NextFrame()) {
        t += Time::Delta();
        grow(t / scaleDuration);
    }
    // A scaleDuration of zero skips the loop, so this call alone then gives the full size.
    grow(1);
    co_await WaitToMove();
}

Task<> NewEnemyStunBullet::WaitToMove() {
    for (float t = 0; t < stopDuration; co_await NextFrame()) t += Time::Delta();
    isReadyToMove = true;
}

void NewEnemyStunBullet::ExecuteUpdate() {
    // Until it is ready it can hit, but it neither moves nor ages, because the countdown runs in
    // the base update.
    if (isReadyToMove) HomingBullet::ExecuteUpdate();
    else OnHit();
}

void NewEnemyStunBullet::OnZombieDied(GameEvents::OnZombieDied event) {
    if (event.ZombieData == &Shooter().Data()) Destroy(this);
}

}  // namespace Qorbel::Lumvark::Gameplay
