#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>

namespace Platform {

/// Hands out rectangles of an atlas, on shelves of similar height, and takes them back in any order.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : width(size.x), rows(size.y) {}

    /// The top left corner of a free place, if there is one.
    std::optional<glm::ivec2> Take(glm::ivec2 size);
    void Return(glm::ivec2 corner, glm::ivec2 size);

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
