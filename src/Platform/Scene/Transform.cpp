/*
 * Works out world poses from local ones, and only when they are read. A setter or a change of
 * parent marks the transform and all below it stale, and the next read recomputes the pose,
 * refreshing the parents on the way up. The inverse functions undo the same steps, so that a world
 * pose can be turned back into a local one.
 */
#include "Platform/Scene/Transform.h"

#include "Platform/Scene/World.h"

namespace Platform {
namespace {

/// An axis flattened to nothing cannot be undone; it gives 0 rather than infinity.
Vec3 Divide(Vec3 value, Vec3 scale) {
    const auto part = [](float v, float s) { return s == 0 ? 0 : v / s; };
    return {part(value.x, scale.x), part(value.y, scale.y), part(value.z, scale.z)};
}

/// Under a mirroring scale a turn runs the other way.
Quat Mirrored(Quat q, Vec3 scale) {
    if (scale.x >= 0 && scale.y >= 0 && scale.z >= 0) return q;
    const auto sign = [](float s) { return s < 0 ? -1.f : 1.f; };
    const Vec3 s{sign(scale.x), sign(scale.y), sign(scale.z)};
    // Zero counts as positive. With scale {-1, 1, 1}, x stays while y and z change sign, so a turn
    // of 30 degrees about z becomes -30. Doing it twice gives q back, which lets one function
    // serve both Recompute and its inverse.
    return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

}  // namespace

SceneObject& Transform::GetObject() { return static_cast<SceneObject&>(*this); }
const SceneObject& Transform::GetObject() const { return static_cast<const SceneObject&>(*this); }

Ref<SceneObject> Transform::Parent() const { return static_cast<SceneObject*>(parent); }

SceneObject& Transform::Root() { return parent ? parent->Root() : GetObject(); }

std::vector<Ref<SceneObject>> Transform::ChildRefs() const { return {children.begin(), children.end()}; }

int Transform::ChildCount() const { return static_cast<int>(std::distance(children.begin(), children.end())); }

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    if (IsDestroyed()) Detail::ThrowMissing(typeid(this));  // back in the scene, it would be released twice
    if (newParent.Get() == parent) return;
    // A loop of parents would make Root, IsWithin and Recompute recurse without end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("An object cannot be put under itself");

    // A copy, since the cached pose is overwritten once the new parent is in place.
    const Pose before = WorldPose();
    parent = newParent.Get();
    (parent ? parent->children : World::Get().roots).PushBack(GetObject());
    Invalidate();
    if (keepWorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // Scales multiply down the hierarchy: a world scale of 6 under a parent's 2 needs a local
        // 3.
        SetLocalScale(parent ? Divide(before.scale, parent->Scale()) : before.scale);
    }
    GetObject().RefreshActivity();
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Transform::InverseTransformOffset(Vec3 worldOffset) const {
    // Undoes TransformPoint in reverse: the turn first, then the scale. The caller has already
    // taken off the position.
    return Divide(glm::conjugate(Rotation()) * worldOffset, Scale());
}

Quat Transform::InverseTransformRotation(Quat worldRotation) const {
    return Mirrored(glm::conjugate(Rotation()) * worldRotation, Scale());
}

Affine Transform::LocalToWorld() const {
    const Pose& pose = WorldPose();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec2(axes[0]) * pose.scale.x, Vec2(axes[1]) * pose.scale.y, Vec2(pose.position)};
}

void Transform::Recompute() const {
    if (!parent) {
        world = local;
    } else if (parent->OnlyShifts()) {
        world = {parent->world.position + local.position, local.rotation, local.scale};
    } else {
        // The OnlyShifts() call above has just refreshed the parent, so its world pose can be read
        // directly in both branches.
        const Pose& above = parent->world;
        world = {parent->TransformPoint(local.position), above.rotation * Mirrored(local.rotation, above.scale),
                 above.scale * local.scale};
    }
    onlyShifts = world.rotation == NoRotation && world.scale == Vec3{1};
    stale = false;
}

void Transform::MarkStale() {
    stale = true;
    for (MoveListener& listener : listeners) listener.OnMoved();
    // A child that is already stale ends the walk, because reading any pose below it would have
    // refreshed it too.
    for (Transform& child : children) child.Invalidate();
}

}  // namespace Platform
