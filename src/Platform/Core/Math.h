#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

// Like a float, one that is declared without a value has none. That lets them travel in registers.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Clear{0, 0, 0, 0};
}

struct Rect {
    Vec2 min{0}, size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.Max().x && o.min.x <= Max().x && min.y <= o.Max().y && o.min.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 Direction(Vec2 d) const { return x * d.x + y * d.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// Only meaningful when the determinant is not zero.
    Affine Inverse() const {
        const float d = Determinant();
        Affine inverse{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

template <class V>
float SqrLength(V v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class V>
V Normalized(V v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V{0};
}

/// Degrees counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RadToDeg; }
inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }
inline Vec3 PointOnCircle(Vec3 center, float radius, float degrees) {
    return center + Vec3{DirectionOf(degrees) * radius, 0};
}

inline Quat RotationZ(float degrees) {
    const Vec2 half = DirectionOf(degrees * 0.5f);
    return {half.x, 0, 0, half.y};
}

/// The turn about z that takes the x axis onto `direction`, which must be finite and not zero, however short or long.
/// It needs no trigonometry.
inline Quat RotationToward(Vec2 direction) {
    // Squares of a very short or very long direction leave the floats. A power of two brings it near 1 first, and that
    // changes no bit of what follows.
    const int exponent = std::ilogb(std::max(std::abs(direction.x), std::abs(direction.y)));
    direction = {std::scalbn(direction.x, -exponent), std::scalbn(direction.y, -exponent)};
    // Half the angle lies midway between the axis and the direction; of its two forms, this takes the steadier.
    const float length = glm::length(direction);
    const Vec2 half = glm::normalize(direction.x >= 0 ? Vec2{length + direction.x, direction.y}
                                                      : Vec2{direction.y, length - direction.x});
    return {half.x, 0, 0, half.y};
}

/// Euler angles are degrees, applied about z, then x, then y. They read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The nearest integer, a tie going to the even one; saturates, and gives 0 for NaN.
int RoundToInt(double value);

}  // namespace Platform
