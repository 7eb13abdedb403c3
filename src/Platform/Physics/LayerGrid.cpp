/*
 * Stores a layer's colliders in a dense array whose entries are also chained by grid cell, using
 * slot numbers as links. Adding or moving a collider only queues it; FileMoved later reads its
 * world shape and chains it into the right cell. Each collider remembers its places in both lists,
 * so removal needs no search, but those numbers must be updated whenever an element changes place.
 */
#include "Platform/Physics/LayerGrid.h"

#include "Platform/Core/Runtime.h"

namespace Platform::Physics {

LayerGrid& LayerGrid::Of(int layer) {
    auto& grids = Runtime::Current().Service<LayerGrids>();
    // `at` throws for a layer out of range, before the shift below could use it.
    auto& grid = grids.byLayer.at(layer);
    if (!grid) grid = std::make_unique<LayerGrid>(layer);
    grids.used |= LayerMask{1} << layer;
    return *grid;
}

void LayerGrid::Add(Collider& collider) {
    collider.grid = this;
    collider.slot = static_cast<int>(entries.size());
    entries.push_back({.collider = &collider});
    moved.reserve(entries.capacity());  // so that moving never allocates
    NoteMoved(collider);
}

void LayerGrid::Remove(Collider& collider) {
    if (collider.movedSlot != None) {
        moved.back()->movedSlot = collider.movedSlot;
        moved[collider.movedSlot] = moved.back();
        moved.pop_back();
    }

    // The last entry fills the hole: removing slot 2 of 5 moves entry 4 to slot 2. Since chains
    // refer to slots, it is unlinked under its old number and linked under the new one, with its
    // cell read before Unlink clears it.
    const int slot = collider.slot, last = static_cast<int>(entries.size()) - 1;
    Unlink(slot);
    if (slot != last) {
        const int cell = entries[last].cell;
        Unlink(last);
        entries[slot] = entries[last];
        entries[slot].collider->slot = slot;
        Link(slot, cell);
    }
    entries.pop_back();

    collider.grid = nullptr;
    collider.slot = collider.movedSlot = None;
}

void LayerGrid::NoteMoved(Collider& collider) {
    if (collider.movedSlot != None) return;
    collider.movedSlot = static_cast<int>(moved.size());
    moved.push_back(&collider);
}

void LayerGrid::FileMoved() {
    for (Collider* collider : moved) {
        collider->movedSlot = None;
        File(collider->slot, collider->WorldShape());
    }
    moved.clear();

    // With a tight extent, a horde that is still far from the few things it hunts is answered by one comparison.
    if (entries.size() > Few) return;
    extent = {};
    for (const Entry& entry : entries)
        if (entry.cell != None) extent.Include(Bounds::Around(entry.shape.center, entry.reach));
}

void LayerGrid::File(int slot, const Shape& shape) {
    Entry& entry = entries[slot];
    entry.shape = shape;
    entry.reach = shape.Reach();
    // One NaN or infinity makes the sum non-finite. Such a collider leaves its chain, and searches
    // skip it until it is filed with finite values; returning here also keeps it out of `margin`
    // and `extent`.
    if (!std::isfinite(shape.center.x + shape.center.y + shape.axis.x + entry.reach)) return Unlink(slot);

    int cell = OversizeCell;
    if (entry.reach <= MaxFiledReach) {
        cell = CellAt(Coordinate(shape.center.x), Coordinate(shape.center.y));
        // Searches widen their area by this, because a collider is filed only under its centre.
        // One at x 2.5 with reach 0.8 touches an area ending at 1.8, which is then searched up to
        // 2.6.
        margin = std::max(margin, entry.reach);
    }
    extent.Include(Bounds::Around(shape.center, entry.reach));
    if (cell == entry.cell) return;
    Unlink(slot);
    Link(slot, cell);
}

void LayerGrid::Link(int slot, int cell) {
    if (cell == None) return;
    Entry& entry = entries[slot];
    entry.cell = cell;
    entry.previous = None;
    entry.next = std::exchange(firstInCell[cell], slot);
    if (entry.next != None) entries[entry.next].previous = slot;
}

// Does nothing for an entry in no chain, so callers need not check.
void LayerGrid::Unlink(int slot) {
    Entry& entry = entries[slot];
    if (entry.cell == None) return;
    (entry.previous == None ? firstInCell[entry.cell] : entries[entry.previous].next) = entry.next;
    if (entry.next != None) entries[entry.next].previous = entry.previous;
    entry.cell = None;
}

}  // namespace Platform::Physics
