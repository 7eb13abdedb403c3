/*
 * Packs rectangles onto shelves that span the full width. The same list of gaps serves twice: for
 * the rows not yet given to a shelf, and for the free columns within each shelf. A shelf is opened
 * when none of its height has room, and its rows are freed once it is empty. A rectangle must come
 * back with the corner and size it was taken with.
 */
#include "Platform/Host/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

/// Rounds up to one of two heights per doubling, so that few shelves serve all pictures.
int ShelfHeight(int height) {
    // Height 100 has a step of 64 / 2 = 32 and becomes 128; height 130 has a step of 64 and
    // becomes 192.
    const int step = std::max(16, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 2);
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<int> ShelfPacker::Gaps::Take(int length) {
    const auto gap = std::ranges::find_if(lengthAt, [&](const auto& free) { return free.second >= length; });
    if (gap == lengthAt.end()) return std::nullopt;
    const auto [start, available] = *gap;
    lengthAt.erase(gap);
    if (available > length) lengthAt[start + length] = available - length;
    return start;
}

int ShelfPacker::Gaps::Return(int start, int length) {
    // Merging with the gap behind and then the gap in front keeps gaps from ever touching, so a
    // free stretch is always one entry.
    if (const auto next = lengthAt.extract(start + length)) length += next.mapped();
    if (auto before = lengthAt.lower_bound(start); before != lengthAt.begin()) {
        --before;
        if (before->first + before->second == start) return before->second += length;
    }
    return lengthAt[start] = length;
}

std::optional<Vec2Int> ShelfPacker::Take(Vec2Int size) {
    if (size.x > width) return std::nullopt;
    const int height = ShelfHeight(size.y);
    for (auto& [y, shelf] : shelfAt) {
        if (shelf.height != height) continue;
        if (const auto x = shelf.columns.Take(size.x)) return Vec2Int(*x, y);
    }
    const std::optional<int> y = rows.Take(height);
    if (!y) return std::nullopt;
    // This cannot fail: the new shelf is one gap of the full width, and wider pictures were turned
    // away above.
    shelfAt.emplace(*y, Shelf{height, Gaps(width)}).first->second.columns.Take(size.x);
    return Vec2Int(0, *y);
}

void ShelfPacker::Return(Vec2Int corner, Vec2Int size) {
    Shelf& shelf = shelfAt.at(corner.y);
    if (shelf.columns.Return(corner.x, size.x) < width) return;
    rows.Return(corner.y, shelf.height);
    shelfAt.erase(corner.y);
}

}  // namespace Platform
