#include "Platform/Physics/Physics.h"

#include <bit>

#include "Platform/Core/Runtime.h"
#include "Platform/Physics/LayerGrid.h"

namespace Platform::Physics {
namespace {

/// A hit that has yet to be ranked.
struct Candidate {
    float travel;
    /// From the query's start to the collider's outline.
    float gap;
    const LayerGrid::Entry* entry;

    bool operator<(const Candidate& other) const {
        if (travel != other.travel) return travel < other.travel;
        if (gap != other.gap) return gap < other.gap;
        return entry->collider->Id() < other.entry->collider->Id();
    }
};

/// A shape and the way it travels; an overlap is a sweep of no length.
struct Sweep {
    Shape shape;
    Vec2 direction{0};
    float distance = 0;

    Bounds Area() const {
        // The slack keeps rounding from hiding a collider that only just touches.
        const float reach = shape.Reach() + 1e-3f;
        Bounds area = Bounds::Around(shape.center, reach);
        if (distance > 0) area.Include(Bounds::Around(shape.center + direction * distance, reach));
        return area;
    }

    std::optional<Candidate> Test(const LayerGrid::Entry& entry) const {
        const float gap = entry.shape.DistanceTo(shape.center);
        if (shape.IsCircle() ? gap <= shape.radius : Overlaps(shape, entry.shape)) return Candidate{0, gap, &entry};
        if (distance == 0) return std::nullopt;
        const auto travel = TravelToContact(shape, direction, entry.shape);
        if (travel && *travel <= distance) return Candidate{*travel, gap, &entry};
        return std::nullopt;
    }
};

/// Keeps the best of the candidates offered, in room that is reused from query to query.
class Ranking {
public:
    Ranking() { best.reserve(UsualCapacity); }

    void Reset(size_t newCapacity) { best.clear(), capacity = newCapacity; }

    void Offer(const Candidate& candidate) {
        if (best.size() == capacity) {
            if (!(candidate < best.front())) return;
            std::pop_heap(best.begin(), best.end());
            best.pop_back();
        }
        best.push_back(candidate);
        std::push_heap(best.begin(), best.end());
    }

    std::span<const Candidate> Sorted() {
        std::sort_heap(best.begin(), best.end());
        return best;
    }

private:
    static constexpr size_t UsualCapacity = 256;

    /// A heap with the worst in front.
    std::vector<Candidate> best;
    size_t capacity = 0;
};

/// The layers among `layers` that may have something in the area. Most queries end here.
LayerMask LayersReaching(const LayerGrids& grids, const Bounds& area, LayerMask layers) {
    LayerMask reaching = 0;
    for (layers &= grids.used; layers; layers &= layers - 1)
        if (const int layer = std::countr_zero(layers); grids.byLayer[layer]->MayReach(area))
            reaching |= LayerMask{1} << layer;
    return reaching;
}

/// Good until the next query. An area with a NaN in it overlaps nothing, so such a query finds nothing.
std::span<const Candidate> Search(const Sweep& sweep, size_t capacity, LayerMask layers) {
    Runtime& runtime = Runtime::Current();
    const auto& grids = runtime.Service<LayerGrids>();
    auto& ranking = runtime.Service<Ranking>();
    const Bounds area = sweep.Area();
    layers = LayersReaching(grids, area, layers);
    if (!layers || capacity == 0) return {};

    ranking.Reset(capacity);
    for (; layers; layers &= layers - 1)
        grids.byLayer[std::countr_zero(layers)]->ForEachNear(area, [&](const LayerGrid::Entry& entry) {
            if (const auto candidate = sweep.Test(entry)) ranking.Offer(*candidate);
        });
    return ranking.Sorted();
}

int Overlap(const Shape& shape, std::span<Ref<Collider>> results, LayerMask layers) {
    int count = 0;
    for (const Candidate& hit : Search({shape}, results.size(), layers)) results[count++] = hit.entry->collider;
    return count;
}

int Cast(const Shape& shape, Vec2 direction, float distance, std::span<CastHit> results, LayerMask layers) {
    constexpr float longest = 1e9f;  // an endless cast still needs an end
    Sweep sweep{shape, Normalized(direction)};
    if (SqrLength(sweep.direction) > 0 && distance > 0) sweep.distance = std::min(distance, longest);

    int count = 0;
    for (const Candidate& hit : Search(sweep, results.size(), layers)) {
        Shape arrived = shape;
        arrived.center += sweep.direction * hit.travel;
        const Shape& other = hit.entry->shape;
        const Vec2 point = hit.travel > 0 ? ContactPoint(arrived, other) : other.NearestPoint(shape.center);
        results[count++] = {hit.entry->collider, point, hit.travel};
    }
    return count;
}

Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = std::max(radius, 0.f)}; }

Shape Box(Vec2 center, Vec2 size, float angle) {
    return {.center = center, .halfSize = glm::abs(size) * 0.5f, .axis = DirectionOf(angle)};
}

}  // namespace

int OverlapCircle(Vec2 center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    return Overlap(Circle(center, radius), results, layers);
}

int OverlapBox(Vec2 center, Vec2 size, float angle, std::span<Ref<Collider>> results, LayerMask layers) {
    return Overlap(Box(center, size, angle), results, layers);
}

int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::span<CastHit> results,
               LayerMask layers) {
    return Cast(Circle(origin, radius), direction, distance, results, layers);
}

int BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, std::span<CastHit> results,
            LayerMask layers) {
    return Cast(Box(origin, size, angle), direction, distance, results, layers);
}

}  // namespace Platform::Physics
