#include "Scripts/Utils/Extension/Geometry.h"

namespace Games::Scripts::Utils::Extension::GameUtils {

Quat LookRotation(Vec3 forward) {
    if (Normalized(forward) == Vec3{0}) return NoRotation;
    const float yaw = std::atan2(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return glm::angleAxis(yaw, Vec3{0, 1, 0}) * glm::angleAxis(pitch, Vec3{1, 0, 0});
}

Quat ToRotationY(Vec3 p1, Vec3 p2) {
    const Quat look = LookRotation(p1 - p2);
    return {look.w, 0, look.y, 0};
}

Quat ToRotationZ(Vec3 p1, Vec3 p2) {
    const Quat look = LookRotation(p1 - p2);
    return {look.w, 0, 0, look.z};
}

float GetStartVo(Vec3 start, Vec3 end, float gravity, float maxHeight, float time) {
    const float rise = time / 2;
    return std::hypot(glm::distance(start, end) / time, (gravity / 2 * rise * rise + maxHeight) / rise);
}

Vec2 GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool& found) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 a = a2 - a1, b = b2 - b1;
    found = cross(b, a) != 0;
    return found ? b1 + b * (cross(a1 - b1, a) / cross(b, a)) : Vec2{0};
}

}  // namespace Games::Scripts::Utils::Extension::GameUtils
