/*
 * Turns a share of a curve's length into a point on it. The constructor samples the curve through
 * AtPlace and stores the running chord lengths. At searches that table, interpolates within the
 * chord it finds and passes the resulting place to AtPlace.
 */
#include "Platform/Tween/CurvePath.h"

#include <stdexcept>
#include <utility>

namespace Platform {

Vec3 CatmullRom(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 linear = p2 - p0, square = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3, cube = 3.f * (p1 - p2) - p0 + p3;
    return p1 + 0.5f * t * (linear + t * (square + t * cube));
}

CurvePath::CurvePath(std::span<const Vec3> through, int subdivisions)
    : points(through.begin(), through.end()), chordsPerSegment(static_cast<float>(subdivisions)) {
    if (points.empty() || subdivisions < 1) throw std::invalid_argument("A path needs points and subdivisions");
    lengths.resize((points.size() - 1) * subdivisions + 1);
    Vec3 previous = points.front();
    for (size_t chord = 1; chord < lengths.size(); ++chord) {
        const Vec3 point = AtPlace(static_cast<float>(chord) / chordsPerSegment);
        lengths[chord] = lengths[chord - 1] + glm::distance(std::exchange(previous, point), point);
    }
}

Vec3 CurvePath::At(float share) const {
    const float distance = std::max(share, 0.f) * lengths.back();
    // Finds the first entry greater than distance, so the chord divided by below is longer than 0
    // even where points coincide.
    const auto after = std::ranges::upper_bound(lengths, distance);
    // Also taken by a single point, whose only length is 0; AtPlace needs two.
    if (after == lengths.end()) return points.back();
    const auto before = std::prev(after);
    // With lengths 0, 2, 6 and a share of 0.5, distance is 3 and chords is 1 + 1/4 = 1.25.
    const float chords = static_cast<float>(before - lengths.begin()) + (distance - *before) / (*after - *before);
    return AtPlace(chords / chordsPerSegment);
}

Vec3 CurvePath::AtPlace(float place) const {
    // The path's end, where place equals last, belongs to the last segment with t = 1.
    const size_t last = points.size() - 1, segment = std::min(static_cast<size_t>(place), last - 1);
    const Vec3 from = points[segment], to = points[segment + 1];
    // Past its ends the curve is taken to run straight on.
    const Vec3 before = segment > 0 ? points[segment - 1] : 2.f * from - to;
    const Vec3 after = segment + 1 < last ? points[segment + 2] : 2.f * to - from;
    return CatmullRom(place - static_cast<float>(segment), before, from, to, after);
}

}  // namespace Platform
