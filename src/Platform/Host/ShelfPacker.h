#pragma once

#include <map>
#include <optional>

#include "Platform/Core/Math.h"

namespace Platform {

/// Hands out rectangles of an atlas, on shelves of similar height, and takes them back in any order.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2Int size) : width(size.x), rows(size.y) {}

    /// The top left corner of a free place, if there is one.
    std::optional<Vec2Int> Take(Vec2Int size);
    void Return(Vec2Int corner, Vec2Int size);

private:
    /// The free stretches of a line.
    class Gaps {
    public:
        explicit Gaps(int length) : lengthAt{{0, length}} {}

        std::optional<int> Take(int length);
        /// Returns the length of the gap that the stretch is now part of.
        int Return(int start, int length);

    private:
        std::map<int, int> lengthAt;
    };

    struct Shelf {
        int height;
        Gaps columns;
    };

    int width;
    Gaps rows;
    std::map<int, Shelf> shelfAt;
};

}  // namespace Platform
