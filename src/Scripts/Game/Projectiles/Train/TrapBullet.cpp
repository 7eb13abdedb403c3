/*
 * Keeps a ring centred on its weapon and tests it in two stages: an overlap gathers the units
 * inside, and one of them near the rim makes the whole group count as struck.
 */
#include "Scripts/Game/Projectiles/Train/TrapBullet.h"

#include "Scripts/Game/Projectiles/Train/Disk.h"

namespace Qorbel::Lumvark::Gameplay {

void TrapBullet::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRange", baseCollisionRange);
}

void TrapBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    if (RideOnWeapon()) GetTransform().SetLocalPosition(Vec3{0});
}

void TrapBullet::SetStartAngle(float angle) { SetMovingStrategy(OrbitAround(*Owner(), angle)); }

void TrapBullet::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    collisionRange = baseCollisionRange * Zone();
}

bool TrapBullet::WasCollision() {
    constexpr float rim = 0.2f;
    Ref<Collider> targetInRange[50];
    const auto inside =
        std::span(targetInRange).first(Physics::OverlapCircle(Position(), collisionRange, targetInRange, targetLayer));
    const bool sprung = std::ranges::any_of(inside, [&](const Ref<Collider>& collider) {
        const float distance = glm::distance(Vec2(collider->Position()), Vec2(Position()));
        // With a collisionRange of 2 the rim runs from 1.8 to 2.2. A unit at 1 does not spring the
        // trap, but it is hit when another does.
        return distance >= collisionRange - rim && distance <= collisionRange + rim;
    });
    // Emptied before the check, so a trap that has not sprung leaves no units behind.
    struck.clear();
    if (sprung) std::ranges::transform(inside, std::back_inserter(struck), UnitOf);
    return sprung;
}

}  // namespace Qorbel::Lumvark::Gameplay
