#pragma once

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Ref.h"

namespace Platform {

class SceneObject;
class Transform;

/// Hears when a transform's world pose goes stale. It hears nothing more until that pose has been read again.
class MoveListener : public ListNode<MoveListener> {
public:
    virtual void OnMoved() = 0;

protected:
    ~MoveListener() = default;
};

/// The place of a scene object in the hierarchy and in the world. World poses are cached.
class Transform : public Object, public ListNode<Transform> {
public:
    using ChildList = IntrusiveList<SceneObject, Transform>;

    /// Every transform is a scene object.
    SceneObject& GetObject();
    const SceneObject& GetObject() const;

    Ref<SceneObject> Parent() const;
    SceneObject& Root();
    /// In order. Copy it (`ChildRefs`) before a loop that re-parents children or makes new ones.
    const ChildList& Children() const { return children; }
    std::vector<Ref<SceneObject>> ChildRefs() const;
    int ChildCount() const;
    /// Makes this the last child of `newParent`, or a root when that is empty.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// Whether this is `ancestor` or stands below it.
    bool IsWithin(const Transform& ancestor) const;

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position) { local.position = position, Invalidate(); }
    void SetLocalRotation(Quat rotation) { local.rotation = rotation, Invalidate(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { local.scale = scale, Invalidate(); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Degrees about z.
    float Angle() const { return EulerAngles().z; }
    /// The product of the scales above; shear is not represented.
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position); }
    void SetRotation(Quat rotation) {
        SetLocalRotation(!parent || parent->OnlyShifts() ? rotation : parent->InverseTransformRotation(rotation));
    }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const {
        const Vec3 offset = worldPoint - Position();
        return OnlyShifts() ? offset : InverseTransformOffset(offset);
    }
    /// The world pose as seen on the screen's plane.
    Affine LocalToWorld() const;

    /// The listener leaves by `Unlink`, or when it is destructed.
    void AddMoveListener(MoveListener& listener) { listeners.PushBack(listener); }

private:
    friend SceneObject;
    friend class Template;
    friend class World;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    Transform() = default;

    const Pose& WorldPose() const {
        if (stale) Recompute();
        return world;
    }
    /// Whether the world pose neither turns nor scales. Most parents are like that, which spares their children the
    /// quaternion work.
    bool OnlyShifts() const {
        if (stale) Recompute();
        return onlyShifts;
    }
    Vec3 InverseTransformOffset(Vec3 worldOffset) const;
    Quat InverseTransformRotation(Quat worldRotation) const;
    void Recompute() const;
    // Everything below a stale transform is stale too, and its listeners have been told.
    void Invalidate() {
        if (!stale) MarkStale();
    }
    void MarkStale();

    mutable bool stale = true, onlyShifts = true;
    Transform* parent = nullptr;
    ChildList children;
    IntrusiveList<MoveListener> listeners;
    Pose local;
    mutable Pose world;
};

}  // namespace Platform
