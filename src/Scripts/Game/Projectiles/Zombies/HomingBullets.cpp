#include "Scripts/Game/Projectiles/Zombies/HomingBullets.h"

#include "Platform/Render/DebugDraw.h"
#include "Platform/Render/Renderer.h"
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Game/Projectiles/Zombies/ImpactAngle.h"
#include "Scripts/Global/Utilities/Geometry.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void HomingBullet::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRadius", probe.baseCollisionRadius);
}

void HomingBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    SetOut();
}

void HomingBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    if (target) transTarget = target->GetTransform();
    SetOut();
}

void HomingBullet::SetOut() {
    MoveToWeapon();
    Launch(std::make_unique<StraightMovingStrategy>());
}

void HomingBullet::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    probe.collisionRadius = probe.baseCollisionRadius * Zone();
}

bool HomingBullet::WasCollision() {
    const auto hits = Sweep(Position(), probe.collisionRadius, probe.collisionTarget);
    return probe.IsNewContact(hits) && NoteHits(hits);
}

void HomingBullet::Move() {
    if (!transTarget) return Destroy(this);
    MovingStrategy()->Move(GetTransform(), transTarget, GetStatValue(MOVE_SPEED));
    Utilities::LookAtDir(GetTransform(), MovingStrategy()->MovementDirection());
}

Task<> HomingBullet::DealEffect() {
    return CreateEffects(Position(), AngleFromContact(*this, probe.collisionTarget[0]));
}

void HomingBullet::DealDamage() {
    if (!struck.empty()) Strike(struck.front());
}

void HomingBullet::OnDrawGizmos() { DebugDraw::Circle(Position(), probe.collisionRadius, Colors::Red); }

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
    grow(1);
    co_await WaitToMove();
}

Task<> NewEnemyStunBullet::WaitToMove() {
    for (float t = 0; t < stopDuration; co_await NextFrame()) t += Time::Delta();
    isReadyToMove = true;
}

void NewEnemyStunBullet::ExecuteUpdate() {
    if (isReadyToMove) HomingBullet::ExecuteUpdate();
    else OnHit();
}

void NewEnemyStunBullet::OnZombieDied(GameEvents::OnZombieDied event) {
    if (event.ZombieData == &Shooter().Data()) Destroy(this);
}

}  // namespace Qorbel::Lumvark::Gameplay
