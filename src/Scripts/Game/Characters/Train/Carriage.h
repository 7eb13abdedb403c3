#pragma once

#include <optional>
#include <vector>

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay {

/// A wagon. It circles the core, carries weapons and absorbs hits without ever losing health.
class Carriage : public Character {
public:
    /// Its latest positions, oldest first.
    const std::vector<Vec3>& PathHistory() const { return pathHistory; }

    /// Sets the path that `Move` follows, and how far behind its end to stay.
    void Connect(std::vector<Vec3> points, float distanceBehind);
    /// In degrees and degrees per second. A radius of 0 or less, or no centre, keeps the old one.
    void SetStartAngle(float angle, float radius, std::optional<Vec3> center, float speed);
    void MoveOnCircle();

    void Move() override;
    void ExecuteUpdate() override;
    void OnDrawGizmos() override;

private:
    void EaseToward(Vec3 point) const;
    Vec3 GetPositionOnPath(float distance) const;
    void RecordPathHistory();

    std::vector<Vec3> pathPoints;
    std::vector<Vec3> pathHistory;
    float spacing = 0;
    float circleRadius = 0;
    Vec3 circleCenter{0};
    float circleAngle = 0;
    float circleSpeed = 60;
};

}  // namespace Qorbel::Lumvark::Gameplay
