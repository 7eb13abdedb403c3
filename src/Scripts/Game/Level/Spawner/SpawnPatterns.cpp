/*
 * Works out where each member of an enemy formation stands, by laying offsets around the origin
 * and turning them by the given angle, and declares the fields that shape each formation.
 */
#include "Scripts/Game/Level/Spawner/SpawnPatterns.h"

#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void Spawner_SO::Declare(Fields& fields) {
    fields.Add("spawnPatternRangeMin", spawnPatternRangeMin);
    fields.Add("spawnPatternRangeMax", spawnPatternRangeMax);
}

void LineSpawnPattern::Declare(Fields& fields) {
    fields.Add("space", space);
    fields.Add("direction", direction);
}

std::vector<Vec3> LineSpawnPattern::GetPositions(Vec3 origin, int count, float angle) const {
    return Utilities::CenteredRow(origin, RotationZ(angle) * Normalized(direction) * space, count);
}

std::vector<Vec3> VSpawnPattern::GetPositions(Vec3 origin, int count, float angle) const {
    std::vector<Vec3> points;
    for (int k = 0; k < count; ++k) {
        // The tip, i = 0, sits on the origin: five units get i from -2 to 2 and heights of 2, 1,
        // 0, 1 and 2 spacings.
        const int i = k - count / 2;
        points.push_back(origin + RotationZ(angle) * Vec3{spacing * i, spacing * std::abs(i), 0});
    }
    return points;
}

void WSpawnPattern::Declare(Fields& fields) {
    fields.Add("columns", columns);
    fields.Add("spacing", spacing);
}

std::vector<Vec3> WSpawnPattern::GetPositions(Vec3 origin, int count, float angle) const {
    const Quat turn = RotationZ(angle);
    const int outer = std::min(columns, count);
    const int inner = count - outer;
    std::vector<Vec3> points =
        Utilities::CenteredRow(origin + turn * Vec3{0, spacing / 2, 0}, turn * Vec3{spacing, 0, 0}, outer);
    const float width = spacing * (outer - 2);
    // Three columns and five units leave two in front, at -0.5 and 0.5 spacings, in the gaps of
    // the outer row. A single front unit needs no step, and inner - 1 would be a zero divisor.
    const float step = inner < 2 ? 0 : width / (inner - 1);
    for (int j = 0; j < inner; ++j) points.push_back(origin + turn * Vec3{step * j - width / 2, -spacing / 2, 0});
    return points;
}

}  // namespace Qorbel::Lumvark::Gameplay
