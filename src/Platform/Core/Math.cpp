/*
 * Converts between Euler angles and quaternions and rounds to int, keeping edge cases in range.
 */
#include "Platform/Core/Math.h"

#include <limits>

namespace Platform {
namespace {

float WithinTurn(float radians) {
    const float degrees = radians * RadToDeg;
    // -90 becomes 270. A tiny negative plus 360 rounds to 360 itself, which the next line turns
    // into 0.
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(degrees.y * DegToRad, Vec3{0, 1, 0}) * glm::angleAxis(degrees.x * DegToRad, Vec3{1, 0, 0}) *
           RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = WithinTurn(std::asin(sinX));
    // Straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(sinX) > 0.99999f) return {x, WithinTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WithinTurn(std::atan2(m[2][0], m[2][2])), WithinTurn(std::atan2(m[0][1], m[1][1]))};
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined out of range: 1e10 gives the largest int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace Platform
