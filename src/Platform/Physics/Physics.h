#pragma once

#include <span>

#include "Platform/Physics/Collider.h"

namespace Platform {

/// One collider in the way of a cast.
struct CastHit {
    Ref<Collider> collider;
    /// Where the shapes first touch; for a collider overlapped at the start, its point nearest to the start.
    Vec2 point{0};
    /// How far the shape had travelled; 0 for a collider overlapped at the start.
    float distance = 0;
};

/// Hit queries. Each sees the colliders where they are now, fills the start of `results`, leaves the rest of it
/// alone and returns the count. Hits come nearest first, ties in creation order, and a full buffer keeps the nearest.
/// Overlaps are ranked by the distance from the query's centre to the collider's outline.
/// Angles are degrees counter-clockwise. No query allocates.
namespace Physics {

int OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider>> results, LayerMask layers);
int OverlapBox(Vec2 center, Vec2 size, float angle, std::span<Ref<Collider>> results, LayerMask layers);

/// A cast begins with what it overlaps at its start, also when the direction or the distance is zero.
/// The direction need not be a unit vector.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> results, LayerMask layers);
int BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<CastHit> results,
            LayerMask layers);

}  // namespace Physics
}  // namespace Platform
