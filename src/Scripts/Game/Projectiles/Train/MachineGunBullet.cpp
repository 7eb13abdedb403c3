/*
 * Flies a bullet straight and strikes at most one unit a frame, as its hit buffer has a single
 * entry. Its own OnHit deals the damage at once and bypasses the base class's wait for effects.
 */
#include "Scripts/Game/Projectiles/Train/MachineGunBullet.h"

#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void MachineGunBullet::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRadius", baseCollisionRadius);
}

void MachineGunBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    // The squared length is compared, so a direction shorter than 0.00001 counts as none. Such a
    // bullet is never launched, and its first countdown ends it.
    if (SqrLength(dir) < 1e-10f) return SetStatValue(LIFE_TIME, 0);
    Utilities::LookAtDir(GetTransform(), dir, -90);
    Launch(std::make_unique<StraightMovingStrategy>());
}

void MachineGunBullet::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    collisionRadius = baseCollisionRadius * Zone();
}

bool MachineGunBullet::WasCollision() {
    CastHit collisionTarget[1];
    return NoteHits(Sweep(Position(), collisionRadius, collisionTarget));
}

void MachineGunBullet::OnHit() {
    if (WasCollision()) DealDamage();
}

}  // namespace Qorbel::Lumvark::Gameplay
