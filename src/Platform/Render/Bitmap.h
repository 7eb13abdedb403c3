/*
 * Keeps an RGBA picture, one byte to a channel, in a single vector with its rows laid end to end.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    // Needs x in 0 to width - 1 and y in 0 to height - 1; in a picture 10 wide, (3, 2) is element
    // 23.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Platform
