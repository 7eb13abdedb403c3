/*
 * Drives a bullet that follows a transform and reports single contacts. Both Initialize forms run
 * the base set-up, settle the target transform and only then call SetOut, which the derived class
 * supplies. Movement is left to the strategy, and the bullet turns to the direction that it
 * recorded.
 */
#include "Scripts/Game/Projectiles/AimedBullet.h"

#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void AimedBullet::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRadius", baseCollisionRadius);
}

void AimedBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    SetOut();
}

void AimedBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    // Move follows only the transform, so a unit target is reduced to one here.
    if (target) transTarget = target->GetTransform();
    SetOut();
}

void AimedBullet::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    // Computed from the base radius, so repeated changes do not compound: 0.1 with a zone of 2
    // gives 0.2.
    collisionRadius = baseCollisionRadius * Zone();
}

bool AimedBullet::WasCollision() {
    const auto hits = Sweep(Position(), collisionRadius, collisionTarget);
    // An empty sweep does not clear the remembered collider, so leaving a collider and touching it
    // again is no new contact until another one has come between.
    if (hits.empty() || hits.front().collider == oldCollision) return false;
    oldCollision = hits.front().collider;
    return NoteHits(hits);
}

void AimedBullet::Move() {
    if (!MovingStrategy()) return;
    MovingStrategy()->Move(GetTransform(), transTarget, GetStatValue(MOVE_SPEED));
    Utilities::LookAtDir(GetTransform(), MovingStrategy()->MovementDirection());
}

void AimedBullet::DealDamage() {
    if (!struck.empty()) Strike(struck.front());
}

}  // namespace Qorbel::Lumvark::Gameplay
