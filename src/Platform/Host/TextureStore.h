#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Platform/Host/Raster.h"
#include "Platform/Host/ShelfPacker.h"
#include "Platform/Render/TextureSource.h"

namespace Platform {

/// Keeps rasters on the graphics card: small ones in one atlas, large and repeating ones in textures of their own.
/// When room runs out, those unused for longest go; those of the frame being built never do.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    void BeginFrame() { ++frame; }
    /// Null when absent. Counts as a use.
    const TextureRegion* Find(uint64_t key);
    TextureRegion Add(uint64_t key, const Raster& raster, bool repeating);
    const TextureRegion& White() const { return white; }
    size_t Bytes() const;

private:
    enum class Home { Nowhere, Atlas, OwnTexture };

    struct Entry {
        TextureRegion region;
        Home home = Home::Nowhere;
        Vec2Int corner{}, size{};
        uint64_t lastUse = 0;
    };

    std::optional<Vec2Int> PutInAtlas(const Bitmap& bitmap);
    TextureId PutInOwnTexture(const Bitmap& bitmap, bool repeating);
    bool EvictOldest(Home home);

    TextureId atlas;
    ShelfPacker packer;
    TextureRegion white;
    std::unordered_map<uint64_t, Entry> entries;
    size_t ownTextureBytes = 0;
    uint64_t frame = 0;
};

}  // namespace Platform
