/*
 * Finds the units that a flame burns by narrowing down one wide sweep. The sweep starts at the
 * weapon with its range as the radius; hits outside the camera's view or the cone are then
 * dropped, and NoteHits stores the rest for the base class to damage.
 */
#include "Scripts/Game/Projectiles/Train/Flame.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/DebugDraw.h"
#include "common/Debug/DebugExtension.h"

namespace Qorbel::Lumvark::Gameplay {

void Flame::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionAngle", baseCollisionAngle);
}

void Flame::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    if (RideOnWeapon()) GetTransform().SetRotation(Owner()->GetTransform().Rotation());
}

bool Flame::WasCollision() {
    CastHit collisionTargets[100];
    const std::span<CastHit> inRange = Sweep(Owner()->Position(), Owner()->GetStatValue(ATK_RANGE), collisionTargets);
    const Ref<Camera> camera = Camera::Main();
    const auto missed = std::ranges::remove_if(inRange, [&](const CastHit& hit) {
        const bool visible =
            !camera || Rect{{0, 0}, {1, 1}}.Contains(camera->WorldToViewportPoint(hit.collider->Position()));
        return !visible || !IsInCone(hit.point);
    });
    // remove_if moves the hits to keep to the front and returns the leftover tail, so 5 in range
    // with 2 missed keeps the first 3.
    return NoteHits(inRange.first(inRange.size() - missed.size()));
}

bool Flame::IsInCone(Vec2 point) const {
    const Vec2 facing = Normalized(Vec2(GetTransform().Right()));
    const Vec2 toPoint = Normalized(point - Vec2(Position()));
    // A zero vector has no angle, so a point at the very centre of the flame counts as inside.
    if (facing == Vec2{0} || toPoint == Vec2{0}) return true;
    // The angle is measured to one side of the facing, so an opening of 60 accepts up to 30 each
    // way. The clamp stops a dot product rounded past 1 from turning acos into NaN.
    return std::acos(std::clamp(glm::dot(facing, toPoint), -1.f, 1.f)) * RadToDeg <= baseCollisionAngle * 0.5f;
}

void Flame::OnDrawGizmos() {
    if (!Owner()) return;
    const float range = Owner()->GetStatValue(ATK_RANGE);
    DebugDraw::Circle(Position(), range, Colors::Red);
    Pellorin::Utilities::DebugExtensions::DebugExtension::DrawCone(Position(), GetTransform().Right() * range,
                                                                   baseCollisionAngle);
}

}  // namespace Qorbel::Lumvark::Gameplay
