/*
 * Places rasters in OpenGL textures and tells where each one lies. `Add` tries the shared atlas
 * for small pictures and falls back to a texture of their own; both ways make room by evicting
 * entries by age. The frame counter stamps each use, so `BeginFrame` has to be called once per
 * frame for ages to mean anything. All of it, the destructor included, needs the OpenGL context to
 * be current.
 */
#include "Platform/Host/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr Vec2Int AtlasSize(4096, 3072);
// 42 MiB, not counting the atlas, which takes 48 MiB by itself.
constexpr size_t OwnTextureBudget = 42 << 20;
// Both limits apply: a strip of 2048 by 253 still goes into the atlas, one of 2048 by 254 does
// not.
constexpr int LongestAtlasSide = 2048, LargestAtlasArea = 720 * 720;
constexpr int Padding = 1;

size_t BytesOf(Vec2Int size) { return sizeof(Pixel) * size.x * size.y; }

TextureId NewTexture(Vec2Int size, GLint wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // There is one level only, so plain linear filtering replaces the default, which goes by
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

void Upload(TextureId texture, Vec2Int corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

/// Repeats the outermost pixels all round, so that filtering never reaches a neighbour and tiles meet without a seam.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping maps the border onto the nearest real pixel: padded row 0 and row 1 both read
        // row 0. The bitmap must not be empty.
        const int row = std::clamp(y - Padding, 0, bitmap.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = bitmap.At(std::clamp(x - Padding, 0, bitmap.width - 1), row);
    }
    return padded;
}

/// The region of a raster whose top left pixel lies at `corner`. Canvas coordinates run upwards, rows downwards.
TextureRegion RegionOf(const Raster& raster, TextureId texture, Vec2 textureSize, Vec2 corner) {
    // `offset` plus `scale` times a share of the canvas gives the texture coordinate. With a
    // canvas of 100 by 80, a cut at (10, 20) and a size of 30 by 40, `trimmed` starts at (0.1,
    // 0.25), which lands 40 rows below `corner`, at the bitmap's lower edge.
    const Vec2 canvas(raster.canvas), cut(raster.corner), size(raster.bitmap.width, raster.bitmap.height);
    return {.texture = texture,
            .trimmed = {Vec2(cut.x, canvas.y - cut.y - size.y) / canvas, size / canvas},
            .offset = (corner - cut + Vec2(0, canvas.y)) / textureSize,
            .scale = Vec2(canvas.x, -canvas.y) / textureSize};
}

}  // namespace

TextureStore::TextureStore() : atlas(NewTexture(AtlasSize, GL_CLAMP_TO_EDGE)), packer(AtlasSize) {
    // A fresh atlas has room, so there is a corner to read. The patch is not in `entries` and
    // therefore never evicted.
    const Vec2 corner(*PutInAtlas(Bitmap(2, 2, {255, 255, 255, 255})));
    // With its border the patch is 4 by 4, so 2 is its middle. A scale of zero makes every point
    // sample there.
    white = {atlas, {{0, 0}, {1, 1}}, (corner + 2.f) / Vec2(AtlasSize), {0, 0}};
}

TextureStore::~TextureStore() {
    for (const auto& [key, entry] : entries)
        if (entry.home == Home::OwnTexture) glDeleteTextures(1, &entry.region.texture);
    glDeleteTextures(1, &atlas);
}

size_t TextureStore::Bytes() const { return BytesOf(AtlasSize) + ownTextureBytes; }

const TextureRegion* TextureStore::Find(uint64_t key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    found->second.lastUse = frame;
    return &found->second.region;
}

TextureRegion TextureStore::Add(uint64_t key, const Raster& raster, bool repeating) {
    if (const TextureRegion* present = Find(key)) return *present;
    // The entry joins the map only at the end, so making room for it cannot evict it. An empty
    // raster is stored too, as `Nowhere`: it is found again without another drawing, and eviction
    // passes it by.
    Entry entry{.size = {raster.bitmap.width, raster.bitmap.height}, .lastUse = frame};
    if (!raster.bitmap.pixels.empty()) {
        const bool isSmall =
            std::max(entry.size.x, entry.size.y) <= LongestAtlasSide && entry.size.x * entry.size.y <= LargestAtlasArea;
        // Wrapping works on whole textures, so a repeating picture cannot share one.
        if (const auto corner = isSmall && !repeating ? PutInAtlas(raster.bitmap) : std::nullopt) {
            entry.home = Home::Atlas;
            entry.corner = *corner;
            entry.region = RegionOf(raster, atlas, AtlasSize, *corner + Padding);
        } else {
            entry.home = Home::OwnTexture;
            entry.region = RegionOf(raster, PutInOwnTexture(raster.bitmap, repeating), entry.size, {0, 0});
        }
    }
    return (entries[key] = entry).region;
}

std::optional<Vec2Int> TextureStore::PutInAtlas(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    // One eviction may free too little, or a shelf of another height, so this goes on until the
    // picture fits or nothing old enough is left.
    do {
        if (const auto corner = packer.Take({padded.width, padded.height})) {
            Upload(atlas, *corner, padded);
            return corner;
        }
    } while (EvictOldest(Home::Atlas));
    return std::nullopt;
}

TextureId TextureStore::PutInOwnTexture(const Bitmap& bitmap, bool repeating) {
    const Vec2Int size(bitmap.width, bitmap.height);
    // Counted in advance, so that room is made before the texture exists. If nothing can go, the
    // budget is exceeded rather than the picture refused.
    ownTextureBytes += BytesOf(size);
    while (ownTextureBytes > OwnTextureBudget && EvictOldest(Home::OwnTexture)) continue;
    const TextureId texture = NewTexture(size, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    Upload(texture, {0, 0}, bitmap);
    return texture;
}

bool TextureStore::EvictOldest(Home home) {
    // What the last frame showed is likely to be asked for later in this one.
    uint64_t oldestUse = std::max<uint64_t>(frame, 1) - 1;
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // In frame 10 the limit starts at 9, so only entries last used in frame 8 or earlier can
        // go. In frames 0 and 1 it is 0, and nothing can.
        if (it->second.home != home || it->second.lastUse >= oldestUse) continue;
        oldest = it;
        oldestUse = it->second.lastUse;
    }
    if (oldest == entries.end()) return false;

    const Entry& entry = oldest->second;
    if (home == Home::Atlas) {
        // The packer needs the padded size, just as it was taken.
        packer.Return(entry.corner, entry.size + 2 * Padding);
    } else {
        glDeleteTextures(1, &entry.region.texture);
        ownTextureBytes -= BytesOf(entry.size);
    }
    // Pointers that `Find` gave out for this entry end here.
    entries.erase(oldest);
    return true;
}

}  // namespace Platform
