#pragma once

#include <span>
#include <vector>

#include "Platform/Core/Math.h"

namespace Platform {

/// The point at `t` on the uniform Catmull-Rom segment from `p1` to `p2`.
Vec3 CatmullRom(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// A Catmull-Rom curve through points, addressed by distance along it.
class CurvePath {
public:
    /// Its length is measured in `subdivisions` chords per segment. Throws when there are no points.
    CurvePath(std::span<const Vec3> points, int subdivisions);

    /// The point that lies that share of the length from the start.
    Vec3 At(float share) const;

private:
    /// `place` counts segments from the start.
    Vec3 AtPlace(float place) const;

    std::vector<Vec3> points;
    /// From the start to the end of each chord, after a leading 0.
    std::vector<float> lengths;
    float chordsPerSegment;
};

}  // namespace Platform
