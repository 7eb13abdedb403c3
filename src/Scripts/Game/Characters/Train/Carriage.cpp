/*
 * Moves a wagon round a circle and keeps a bounded trail of where it has been. Each update runs
 * the base update, then the circle step, then the recording, so the trail holds positions from
 * after the step. `Move` instead follows the path given to `Connect`, and both ways of moving ease
 * toward their point.
 */
#include "Scripts/Game/Characters/Train/Carriage.h"

#include "Platform/Render/DebugDraw.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void Carriage::Connect(std::vector<Vec3> points, float distanceBehind) {
    pathPoints = std::move(points);
    spacing = distanceBehind;
}

void Carriage::SetStartAngle(float angle, float radius, std::optional<Vec3> center, float speed) {
    circleAngle = angle;
    circleSpeed = speed;
    if (radius > 0) circleRadius = radius;
    if (center) circleCenter = *center;
}

void Carriage::ExecuteUpdate() {
    Character::ExecuteUpdate();
    MoveOnCircle();
    RecordPathHistory();
}

void Carriage::MoveOnCircle() {
    // The radius starts at 0, so there is no circling until `SetStartAngle` has given a positive
    // one.
    if (circleRadius <= 0) return;
    circleAngle += circleSpeed * Time::Delta();
    if (circleAngle >= 360) circleAngle -= 360;
    const Vec3 target = PointOnCircle(circleCenter, circleRadius, circleAngle);
    // Taken before the wagon moves, while the gap to the target is still whole.
    const Vec3 dir = Normalized(target - Position());
    EaseToward(target);
    Utilities::LookAtDir(GetTransform(), dir);
}

void Carriage::Move() { EaseToward(GetPositionOnPath(spacing)); }

void Carriage::EaseToward(Vec3 point) const {
    // A frame of 0.02 s closes 0.3 of the gap; one of 1/15 s or longer closes all of it.
    GetTransform().SetPosition(Lerp(Position(), point, Clamp01(Time::Delta() * 15)));
}

// Walks back from the last point. With points at x = 0, 4 and 10 and a distance of 7, the leg of 6
// is too short, so it goes (7 - 6) / 4 = 0.25 into the next one, to x = 3.
Vec3 Carriage::GetPositionOnPath(float distance) const {
    if (pathPoints.empty()) return Position();
    float walked = 0;
    for (size_t i = pathPoints.size() - 1; i > 0; --i) {
        const float length = glm::distance(pathPoints[i], pathPoints[i - 1]);
        // Skipping legs of no length avoids a division by zero.
        if (length > 0 && walked + length >= distance)
            return Lerp(pathPoints[i], pathPoints[i - 1], Clamp01((distance - walked) / length));
        walked += length;
    }
    // The path is shorter than the distance, so the wagon waits at its start.
    return pathPoints.front();
}

void Carriage::RecordPathHistory() {
    pathHistory.reserve(Constants::TRAIN_PATH_HISTORY_LENGTH);
    if (pathHistory.size() == Constants::TRAIN_PATH_HISTORY_LENGTH) pathHistory.erase(pathHistory.begin());
    pathHistory.push_back(Position());
}

void Carriage::OnDrawGizmos() {
    for (const Vec3& point : pathHistory) DebugDraw::Circle(point, 0.05f, Colors::Red);
}

}  // namespace Qorbel::Lumvark::Gameplay
