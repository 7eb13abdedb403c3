#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

/// An upright rectangle by its corners; empty to begin with.
struct Bounds {
    Vec2 min{std::numeric_limits<float>::infinity()}, max = -min;

    static Bounds Around(Vec2 center, float reach) { return {center - reach, center + reach}; }
    void Include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    bool Overlaps(const Bounds& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y);
    }
};

/// The colliders of one layer, filed by their centres in a grid of small cells that repeats across the plane.
/// Moving only puts a collider on a list; it is filed again when the layer is next searched.
class LayerGrid {
public:
    struct Entry {
        Shape shape;
        float reach = 0;
        /// The entries of a cell form a chain through their slots.
        int next = None, previous = None, cell = None;
        Collider* collider = nullptr;
    };

    explicit LayerGrid(int layer) : layer(layer) { firstInCell.fill(None); }
    /// Made on first use.
    static LayerGrid& Of(int layer);

    int Layer() const { return layer; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);

    /// False when no collider lies in the area. Call it before `ForEachNear`: it also files those that have moved.
    bool MayReach(const Bounds& area) {
        if (!moved.empty()) FileMoved();
        return extent.Overlaps(area);
    }

    /// Visits, once each, at least the entries that touch the area.
    template <class Visit>
    void ForEachNear(const Bounds& area, Visit visit) const;

private:
    static constexpr int None = -1;
    static constexpr float CellsPerUnit = 2;
    static constexpr int Side = 256;
    /// Colliders that reach farther than this share one extra cell, which every search looks at.
    static constexpr float MaxFiledReach = 1;
    static constexpr int OversizeCell = Side * Side;
    /// Up to this many colliders, looking at them all is quicker than finding their cells.
    static constexpr size_t Few = 16;

    static int Coordinate(float position) {
        constexpr float limit = 1e6f;
        const float held = std::clamp(position * CellsPerUnit, -limit, limit);
        const int truncated = static_cast<int>(held);
        return truncated - (held < static_cast<float>(truncated));
    }
    static int CellAt(int x, int y) { return (y & (Side - 1)) * Side + (x & (Side - 1)); }

    void FileMoved();
    void File(int slot, const Shape& shape);
    void Link(int slot, int cell);
    void Unlink(int slot);

    int layer;
    /// Holds every filed collider; exact while there are few.
    Bounds extent;
    /// The largest reach ever filed in an ordinary cell.
    float margin = 0;
    std::vector<Collider*> moved;
    std::vector<Entry> entries;
    std::array<int, OversizeCell + 1> firstInCell;
};

template <class Visit>
void LayerGrid::ForEachNear(const Bounds& area, Visit visit) const {
    const auto consider = [&](const Entry& entry) {
        if (area.Overlaps(Bounds::Around(entry.shape.center, entry.reach))) visit(entry);
    };
    const auto searchCell = [&](int cell) {
        for (int slot = firstInCell[cell]; slot != None; slot = entries[slot].next) consider(entries[slot]);
    };

    const int left = Coordinate(area.min.x - margin), columns = Coordinate(area.max.x + margin) - left + 1;
    const int bottom = Coordinate(area.min.y - margin), rows = Coordinate(area.max.y + margin) - bottom + 1;
    if (entries.size() <= Few || columns > Side || rows > Side || columns * rows > std::ssize(entries)) {
        for (const Entry& entry : entries)
            if (entry.cell != None) consider(entry);
        return;
    }
    for (int y = bottom; y < bottom + rows; ++y)
        for (int x = left; x < left + columns; ++x) searchCell(CellAt(x, y));
    searchCell(OversizeCell);
}

/// A Runtime's grids.
struct LayerGrids {
    std::array<std::unique_ptr<LayerGrid>, MaxLayers> byLayer;
    /// The layers that have a grid.
    LayerMask used = 0;
};

}  // namespace Platform::Physics
