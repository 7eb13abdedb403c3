/*
 * Keeps colliders filed in the grid of their object's layer and computes the world shapes that
 * queries test. A move or a new radius only reaches Refile, which puts the collider on its grid's
 * list; WorldShape is called when that layer is next searched.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Physics/LayerGrid.h"

namespace Platform {

void Collider::OnEnable() {
    Physics::LayerGrid::Of(GetObject().Layer()).Add(*this);
    GetTransform().AddMoveListener(*this);
}

void Collider::OnDisable() {
    MoveListener::Unlink();
    if (grid) grid->Remove(*this);
}

Vec2 Collider::WorldCenter() const {
    return offset == Vec2{0} ? Position() : GetTransform().TransformPoint(Vec3{offset, 0});
}

void Collider::Refile() {
    if (!grid) return;
    const int layer = GetObject().Layer();
    // A layer change is noticed only here, at the next move or radius change.
    if (layer == grid->Layer()) return grid->NoteMoved(*this);
    Physics::LayerGrid& newGrid = Physics::LayerGrid::Of(layer);
    // Remove comes first because it needs the slots that Add overwrites.
    grid->Remove(*this);
    newGrid.Add(*this);
}

void CircleCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Add("radius", radius);
}

void CircleCollider::OnValidate() { CheckField(radius > 0, "radius", "must be above 0"); }

Physics::Shape CircleCollider::WorldShape() const {
    const Vec3 scale = GetTransform().Scale();
    // A radius of 0.5 under a scale of (-3, 2) gives 1.5; mirroring does not make it negative.
    return {.center = WorldCenter(), .radius = radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

void BoxCollider::Declare(Fields& fields) {
    Collider::Declare(fields);
    fields.Add("size", size);
}

void BoxCollider::OnValidate() { CheckField(size.x > 0 && size.y > 0, "size", "both sides must be above 0"); }

Physics::Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // A box needs an axis of unit length, so the x axis stands in for a zero one.
    const Vec2 axis = Normalized(Vec2(transform.Right()));
    return {.center = WorldCenter(),
            .halfSize = glm::abs(size * Vec2(transform.Scale())) * 0.5f,
            .axis = axis == Vec2{0} ? Vec2{1, 0} : axis};
}

}  // namespace Platform
