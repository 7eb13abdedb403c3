/*
 * Computes the starting points of a volley from an origin, an orientation and a count. Each
 * pattern uses only the inputs it needs: the circle ignores the orientation, and the custom layout
 * ignores the count too.
 */
#include "Scripts/Game/ProjectilePatternStrategy/ProjectilePatterns.h"

#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

std::vector<Vec3> ArcPattern::CreatePattern(Vec3, Vec3, int) const {
    throw std::logic_error("The arc pattern is not implemented");
}

std::vector<Vec3> CirclePattern::CreatePattern(Vec3 origin, Vec3, int projectileNumber) const {
    std::vector<Vec3> points;
    // A negative count would become a huge size in reserve; the loop then adds nothing, and the
    // division below is never reached for zero.
    points.reserve(std::max(projectileNumber, 0));
    for (int i = 0; i < projectileNumber; ++i)
        points.push_back(PointOnCircle(origin, radius, 360.f / projectileNumber * i));
    return points;
}

std::vector<Vec3> CustomPattern::CreatePattern(Vec3 origin, Vec3, int) const {
    std::vector<Vec3> points;
    points.reserve(offsets.size());
    for (const Vec3& offset : offsets) points.push_back(origin + offset);
    return points;
}

std::vector<Vec3> LinePattern::CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const {
    // Angles of about zero on all axes count as an aim of 90. An aim of (0, 1) gives a row step of
    // (-space, 0, 0).
    const Vec2 aim = DirectionOf(SqrLength(eulerAngles) < 1e-6f ? 90 : eulerAngles.z);
    return Utilities::CenteredRow(origin, Vec3{-aim.y, aim.x, 0} * space, projectileNumber);
}

}  // namespace Qorbel::Lumvark::Gameplay
