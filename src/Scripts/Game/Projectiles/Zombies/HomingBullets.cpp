/*
 * Steers a shot at a target whose place is read anew in each frame. Both set-ups end in SetOut,
 * and the one given a unit first takes its transform, so Move has just transTarget to follow. The
 * probe holds the latest contact, for the hit test and for the angle of the effects.
 */
#include "Scripts/Game/Projectiles/Zombies/HomingBullets.h"

#include "Platform/Render/DebugDraw.h"
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Game/Projectiles/Zombies/ImpactAngle.h"
#include "Scripts/Global/Utilities/Geometry.h"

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
    // The hits go into the probe's buffer rather than a local one, because DealEffect reads the
    // first entry after this method has returned.
    const auto hits = Sweep(Position(), probe.collisionRadius, probe.collisionTarget);
    // A contact that is not new skips NoteHits and leaves struck as it was; the false result keeps
    // OnHit from using it.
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
    // One unit is hurt, however many were noted, and the base class's hit visual is not created.
    if (!struck.empty()) Strike(struck.front());
}

void HomingBullet::OnDrawGizmos() { DebugDraw::Circle(Position(), probe.collisionRadius, Colors::Red); }

}  // namespace Qorbel::Lumvark::Gameplay
