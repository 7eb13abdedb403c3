#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Render/Bitmap.h"

namespace Platform {

class Sprite;

/// A picture ready to become a texture: premultiplied, and cut down to the part that shows.
struct Raster {
    /// Empty when nothing shows.
    Bitmap bitmap;
    /// The whole canvas in pixels, and where on it the bitmap's top left corner lies.
    Vec2Int canvas{}, corner{};
};

/// Safe on any thread. A picture that cannot be drawn comes out empty.
Raster Rasterize(const Sprite& sprite, Vec2Int canvas, bool trim);

/// The bytes of a PNG file, without alpha.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace Platform
