#pragma once

#include <optional>

#include "Platform/Core/Math.h"

namespace Platform::Physics {

/// A circle or a turned box in the world. Shapes that only touch count as overlapping.
struct Shape {
    Vec2 center{0};
    /// Zero for a box.
    float radius = 0;
    /// Zero for a circle.
    Vec2 halfSize{0};
    /// The unit vector along a box's width.
    Vec2 axis{1, 0};

    bool IsCircle() const { return halfSize == Vec2{0}; }
    /// No point of the shape is farther than this from its centre.
    float Reach() const { return IsCircle() ? radius : glm::length(halfSize); }
    /// From the outline; negative inside.
    float DistanceTo(Vec2 point) const;
    /// `point` itself when it lies inside.
    Vec2 NearestPoint(Vec2 point) const;
};

bool Overlaps(const Shape& a, const Shape& b);
/// How far `moving`, which starts clear of `still`, travels along the unit vector `direction` until they touch.
std::optional<float> TravelToContact(const Shape& moving, Vec2 direction, const Shape& still);
/// Where two touching shapes meet, as a point of `still`.
Vec2 ContactPoint(const Shape& moving, const Shape& still);

}  // namespace Platform::Physics
