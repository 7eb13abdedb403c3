/*
 * Draws a sprite's SVG source into premultiplied pixels, and packs a bitmap into PNG bytes.
 * `Rasterize` lets SDL_image draw into a surface, asks `Showing` which rectangle to keep, then
 * copies that part row by row. The result remembers where the cut was made, so that the full
 * canvas can still be laid out around it.
 */
#include "Platform/Host/Raster.h"

#include <SDL_image.h>

#include "Platform/Host/SdlHandles.h"
#include "Platform/Render/Sprite.h"

namespace Platform {
namespace {

const Pixel* Row(const SDL_Surface& surface, int y) {
    // Rows lie `pitch` bytes apart, which can exceed the width of the pixels, so the step is taken
    // in bytes before the cast.
    return reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch);
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives 511 / 255, thus 2, where plain
    // division would give 1.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// The pixels that show, with a clear rim that keeps the edges smooth when the picture is turned or scaled.
SDL_Rect Showing(const SDL_Surface& surface, Vec2Int canvas) {
    constexpr int rim = 2;
    Vec2Int low = canvas, high(-1);
    for (int y = 0; y < canvas.y; ++y) {
        const Pixel* row = Row(surface, y);
        int first = 0, last = canvas.x - 1;
        while (first <= last && row[first].a == 0) ++first;
        // A clear row must not widen the bounds. Past this check some pixel shows, so the next
        // loop stops before it leaves the row.
        if (first > last) continue;
        while (row[last].a == 0) --last;
        low = glm::min(low, {first, y});
        high = glm::max(high, {last, y});
    }
    if (high.x < 0) return {};
    low = glm::max(low - rim, 0);
    // The upper bound turns exclusive here: visible columns 10 to 19 of 100 become 8 to 22, a
    // width of 14.
    high = glm::min(high + 1 + rim, canvas);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Raster Rasterize(const Sprite& sprite, Vec2Int canvas, bool trim) {
    const std::string source = sprite.Source(canvas.x, canvas.y);
    // The stream reads `source` in place, so the string has to outlive it.
    const std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>> stream(
        SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())));
    const SdlSurface surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface) return {{}, canvas, {}};

    // The drawn surface can be smaller than the canvas asked for, and the loops must stay inside
    // it.
    canvas = glm::min(canvas, {surface->w, surface->h});
    const SDL_Rect kept = trim ? Showing(*surface, canvas) : SDL_Rect{0, 0, canvas.x, canvas.y};
    Raster raster{Bitmap(kept.w, kept.h), canvas, {kept.x, kept.y}};
    for (int y = 0; y < kept.h; ++y) {
        const Pixel* row = Row(*surface, kept.y + y) + kept.x;
        for (int x = 0; x < kept.w; ++x) raster.bitmap.At(x, y) = Premultiplied(row[x]);
    }
    return raster;
}

std::string EncodePng(const Bitmap& bitmap) {
    const SdlSurface rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    const SdlSurface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // SDL expects the number of objects written, not of bytes.
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!rgb || IMG_SavePNG_RW(rgb.get(), &sink, 0) != 0) throw SdlError("Cannot encode a PNG");
    return bytes;
}

}  // namespace Platform
