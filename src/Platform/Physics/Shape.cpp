/*
 * Measures circles and turned boxes: distance, nearest point, overlap, travel until contact and
 * the point of contact. Sweeps are reduced to a point moving against a shape grown by the other's
 * size, so only relative positions matter. Inside, a miss is infinity, which TravelToContact turns
 * into an empty optional. Box axes and directions must be unit vectors, or the dot products would
 * not be lengths.
 */
#include "Platform/Physics/Shape.h"

#include <array>
#include <limits>

namespace Platform::Physics {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
// Only turns, without shifting: callers subtract the box's centre from a point first, and pass
// directions as they are.
Vec2 ToLocal(const Shape& box, Vec2 v) { return {glm::dot(v, box.axis), glm::dot(v, Perpendicular(box.axis))}; }
Vec2 ToWorld(const Shape& box, Vec2 point) {
    return box.center + box.axis * point.x + Perpendicular(box.axis) * point.y;
}

std::array<Vec2, 4> LocalCorners(const Shape& box) {
    const Vec2 half = box.halfSize;
    return {half, -half, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}};
}

/// Two boxes are apart exactly when their shadows are apart on one of these axes.
std::array<Vec2, 4> SeparatingAxes(const Shape& a, const Shape& b) {
    return {a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)};
}

// Half the length of the box's projection on a unit axis. Half sizes (2, 1) seen along a diagonal
// give 0.707 * 2 + 0.707 * 1, about 2.12.
float HalfShadow(const Shape& box, Vec2 axis) { return glm::dot(glm::abs(ToLocal(box, axis)), box.halfSize); }

/// The stretch of a ray that lies inside every band given so far.
struct RayStretch {
    float enter = 0, leave = Infinity;

    void KeepWithin(float halfWidth, float start, float speed) {
        // A ray parallel to the band is inside it for good or never, and dividing by zero could
        // give NaN. An infinite `enter` makes Entry report a miss whatever `leave` is.
        if (speed == 0) {
            if (std::abs(start) > halfWidth) enter = Infinity;
            return;
        }
        // With half width 1, start -3 and speed 1 the ray is inside from 2 to 4. A negative speed
        // swaps the two, hence the min and max below.
        const float a = (-halfWidth - start) / speed, b = (halfWidth - start) / speed;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    float Entry() const { return enter <= leave ? enter : Infinity; }
};

// The rays start outside a shape that lies about the origin, and give infinity for a miss.

float RayToCircle(Vec2 start, Vec2 direction, float radius) {
    // From (-5, 3) along (1, 0) towards radius 5, `ahead` is 5 and `aside` 3, so contact comes
    // after 5 - 4 = 1. As the start is outside, a centre behind it means moving away.
    const float ahead = -glm::dot(start, direction);
    const float aside = glm::dot(start, Perpendicular(direction));
    if (ahead < 0 || std::abs(aside) > radius) return Infinity;
    return std::max(0.f, ahead - std::sqrt(radius * radius - aside * aside));
}

float RayToRectangle(Vec2 start, Vec2 direction, Vec2 halfSize) {
    RayStretch stretch;
    stretch.KeepWithin(halfSize.x, start.x, direction.x);
    stretch.KeepWithin(halfSize.y, start.y, direction.y);
    return stretch.Entry();
}

/// The circle's centre meets the box grown by the radius: two crossed rectangles and a disc at each corner.
float CircleToBox(const Shape& circle, Vec2 worldDirection, const Shape& box) {
    const Vec2 start = ToLocal(box, circle.center - box.center), direction = ToLocal(box, worldDirection);
    float travel = std::min(RayToRectangle(start, direction, box.halfSize + Vec2{circle.radius, 0}),
                            RayToRectangle(start, direction, box.halfSize + Vec2{0, circle.radius}));
    // The two rectangles leave the rounded corners out; the discs fill them in, and the earliest
    // entry into any part is the contact.
    for (Vec2 corner : LocalCorners(box))
        travel = std::min(travel, RayToCircle(start - corner, direction, circle.radius));
    return travel;
}

// The boxes touch once their shadows overlap on all four axes at the same time, so the last band
// entered decides, unless another has been left by then.
float BoxToBox(const Shape& moving, Vec2 direction, const Shape& still) {
    RayStretch stretch;
    for (Vec2 axis : SeparatingAxes(moving, still))
        stretch.KeepWithin(HalfShadow(moving, axis) + HalfShadow(still, axis),
                           glm::dot(moving.center - still.center, axis), glm::dot(direction, axis));
    return stretch.Entry();
}

}  // namespace

// Negative inside. For half sizes (2, 1), a point at (5, 5) in the box's own frame is beyond by
// (3, 4) and gets 5; one at (1, 0) gets -1, the depth below the nearest side.
float Shape::DistanceTo(Vec2 point) const {
    if (IsCircle()) return glm::distance(point, center) - radius;
    const Vec2 beyond = glm::abs(ToLocal(*this, point - center)) - halfSize;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

Vec2 Shape::NearestPoint(Vec2 point) const {
    // A point inside or on the outline is its own nearest point; it is not pushed out to the edge.
    if (DistanceTo(point) <= 0) return point;
    if (IsCircle()) return center + Normalized(point - center) * radius;
    return ToWorld(*this, glm::clamp(ToLocal(*this, point - center), -halfSize, halfSize));
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.IsCircle()) return b.DistanceTo(a.center) <= a.radius;
    if (b.IsCircle()) return a.DistanceTo(b.center) <= b.radius;
    return std::ranges::all_of(SeparatingAxes(a, b), [&](Vec2 axis) {
        return std::abs(glm::dot(a.center - b.center, axis)) <= HalfShadow(a, axis) + HalfShadow(b, axis);
    });
}

// Expects shapes that start apart; callers test for overlap first. A box moving towards a still
// circle is solved as the circle moving the opposite way.
std::optional<float> TravelToContact(const Shape& moving, Vec2 direction, const Shape& still) {
    float travel = 0;
    if (moving.IsCircle() && still.IsCircle())
        travel = RayToCircle(moving.center - still.center, direction, moving.radius + still.radius);
    else if (moving.IsCircle()) travel = CircleToBox(moving, direction, still);
    else if (still.IsCircle()) travel = CircleToBox(still, -direction, moving);
    else travel = BoxToBox(moving, direction, still);
    return travel < Infinity ? std::optional(travel) : std::nullopt;
}

// Expects `moving` where it has arrived, not where it started.
Vec2 ContactPoint(const Shape& moving, const Shape& still) {
    if (moving.IsCircle()) return still.NearestPoint(moving.center);
    if (still.IsCircle()) return still.NearestPoint(moving.NearestPoint(still.center));

    // Two boxes meet at a corner of one of them.
    Vec2 best{0};
    // Each corner of either box is measured against the other box, and the closest wins. Rounding
    // can leave a small gap, so the result is finally brought onto the still box.
    float smallestGap = Infinity;
    for (const auto& [box, other] : {std::pair{&moving, &still}, std::pair{&still, &moving}}) {
        for (Vec2 local : LocalCorners(*box)) {
            const Vec2 corner = ToWorld(*box, local);
            if (const float gap = other->DistanceTo(corner); gap < smallestGap) smallestGap = gap, best = corner;
        }
    }
    return still.NearestPoint(best);
}

}  // namespace Platform::Physics
