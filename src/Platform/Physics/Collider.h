#pragma once

#include "Platform/Physics/Shape.h"
#include "Platform/Scene/Component.h"

namespace Platform {
namespace Physics {
class LayerGrid;
}

/// A shape that hit queries find on its object's layer. It follows the object's position, rotation and scale, and
/// is absent while disabled or inactive.
class Collider : public Component, private MoveListener {
public:
    void Declare(Fields& fields) override { fields.Add("offset", offset); }
    void OnEnable() override;
    void OnDisable() override;

    virtual Physics::Shape WorldShape() const = 0;

protected:
    Vec2 WorldCenter() const;
    /// Has the next query of this collider's layer look at it afresh.
    void Refile();

private:
    friend Physics::LayerGrid;

    void OnMoved() override { Refile(); }

    Physics::LayerGrid* grid = nullptr;
    /// Places in the grid's lists of all colliders and of those that have moved; -1 when not there.
    int slot = -1, movedSlot = -1;
    /// The shape's centre in the object's own space.
    Vec2 offset{0};
};

/// Stays round: it grows with the larger of its object's x and y scales.
class CircleCollider final : public Collider {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;

    void SetRadius(float value) { radius = value, Refile(); }
    Physics::Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

/// A rectangle that turns with its object.
class BoxCollider final : public Collider {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;

    Physics::Shape WorldShape() const override;

private:
    Vec2 size{1};
};

}  // namespace Platform
