/*
 * Keeps a shot circling its weapon and hits what it overlaps. Initialize starts the orbit at angle
 * 0 and SetStartAngle replaces it, so SetStartAngle has to come afterwards: it needs the owner,
 * and Initialize would overwrite its angle. The orbit takes the weapon's range at the moment it is
 * built.
 */
#include "Scripts/Game/Projectiles/Train/Disk.h"

#include "Scripts/Game/MovingStrategy/CircularMovingStrategy.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void Disk::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRange", baseCollisionRange);
}

void Disk::OnEnable() {
    Projectile::OnEnable();
    EventDispatcher::Instance().Register<GameEvents::OnPerkChosen>(this, &Disk::OnPerkAdded);
}

void Disk::OnDisable() {
    Projectile::OnDisable();
    EventDispatcher::Instance().Unregister<GameEvents::OnPerkChosen>(this, &Disk::OnPerkAdded);
}

void Disk::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    Launch(OrbitAround(*Owner(), 0));
}

void Disk::SetStartAngle(float angle) { SetMovingStrategy(OrbitAround(*Owner(), angle)); }

void Disk::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    // Computed from the base each time, so repeated calls do not compound: a base of 0.5 and a
    // zone of 1.5 give 0.75.
    collisionRange = baseCollisionRange * Zone();
}

// An orbit has no direction to sweep along, so this finds what the disk overlaps.
bool Disk::WasCollision() {
    CastHit collisionTargets[50];
    return NoteHits(
        std::span(collisionTargets)
            .first(Physics::CircleCast(Position(), collisionRange, Vec2{0}, 0, collisionTargets, targetLayer)));
}

void Disk::OnPerkAdded(GameEvents::OnPerkChosen event) {
    // The disk is not destroyed inside the event; its next countdown finds the life time spent and
    // ends it.
    if (event.PerkData->Owner.Id == Shooter().Data().Id) SetStatValue(LIFE_TIME, 0);
}

std::unique_ptr<IMovingStrategy> OrbitAround(const Weapon& weapon, float startAngle) {
    return std::make_unique<CircularMovingStrategy>(weapon.GetTransform(), weapon.GetStatValue(ATK_RANGE), startAngle);
}

}  // namespace Qorbel::Lumvark::Gameplay
