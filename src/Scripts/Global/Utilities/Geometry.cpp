/*
 * Small vector helpers for curves, facing and rows.
 */
#include "Scripts/Global/Utilities/Geometry.h"

#include "Platform/Tween/CurvePath.h"

namespace Qorbel::Lumvark::Global::Utilities {

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) { return CatmullRom(t, p0, p1, p2, p3); }

void LookAtDir(Transform& transform, Vec3 direction, float offset) {
    // Compares squares: a direction shorter than 0.00001 has no usable angle.
    if (SqrLength(direction) >= 1e-10f) transform.SetAngle(AngleOf(direction) + offset);
}

std::vector<Vec3> CenteredRow(Vec3 origin, Vec3 step, int count) {
    std::vector<Vec3> points;
    points.reserve(std::max(count, 0));
    // Three points lie at -1, 0 and 1 steps, four at -1.5 to 1.5; a count of 0 or less gives none.
    for (int i = 0; i < count; ++i) points.push_back(origin + step * (i - (count - 1) * 0.5f));
    return points;
}

}  // namespace Qorbel::Lumvark::Global::Utilities
