#pragma once

#include "Scripts/Game/MovingStrategy/IMovingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

/// Orbits a centre that may itself move. Speed is in radians per second; direction and target are ignored.
class CircularMovingStrategy : public IMovingStrategy {
public:
    CircularMovingStrategy(Ref<Transform> center, float radius, float startAngle) : center(center), radius(radius) {
        SetStartAngle(startAngle);
    }

    void SetStartAngle(float degrees) { currentAngle = degrees * DegToRad; }

    using IMovingStrategy::Move;
    void Move(Transform& obj, Vec3, float speed) override { Orbit(obj, speed); }
    void Move(Transform& obj, Ref<Transform>, float speed) override { Orbit(obj, speed); }

private:
    void Orbit(Transform& obj, float speed) {
        currentAngle += Time::Delta() * speed;
        const Vec2 offset = Vec2{std::cos(currentAngle), std::sin(currentAngle)} * radius;
        obj.SetPosition({Vec2(center->Position()) + offset, obj.Position().z});
    }

    Ref<Transform> center;
    float radius;
    float currentAngle = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
