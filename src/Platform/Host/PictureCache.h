#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Platform/Host/TextureStore.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/TextureSource.h"

namespace Platform {

/// What a frame does about a picture that is not yet rasterised at the size it needs.
enum class MissingPictures {
    /// Rasterises it at once: for captures, which must be exact.
    Wait,
    /// Shows it at another size, or a quick coarse one, while another thread rasterises it: for live frames.
    StandIn,
};

/// Rasterises sprites for the size they are shown at, in steps of the square root of two.
class PictureCache : public TextureSource {
public:
    explicit PictureCache(TextureStore& store) : store(store) {}

    /// `density` is the scale at which most pictures are shown; it is one of the steps, so those are pixel-exact.
    void BeginFrame(float density, MissingPictures missing);
    /// Starts rasterising a sprite that is likely to be shown soon.
    void Prepare(const Sprite& sprite);
    /// How many pictures are waiting to be rasterised or uploaded.
    size_t Pending() const { return jobs.size(); }

    TextureRegion Picture(const Sprite& sprite, float scale) override { return Get(sprite, scale, false); }
    TextureRegion RepeatingPicture(const Sprite& sprite, float scale) override { return Get(sprite, scale, true); }
    TextureRegion White() override { return store.White(); }

private:
    /// One way to rasterise a sprite.
    struct Variant {
        Variant(const Sprite& sprite, float scale, bool repeating);

        Vec2Int canvas;
        bool repeating;
        /// `family` is shared by the sizes that can stand in for each other.
        uint64_t family, key;
    };

    struct Job {
        Sprite sprite;
        Variant variant;
        /// Not valid until the job has started.
        std::future<Raster> result;
    };

    TextureRegion Get(const Sprite& sprite, float scale, bool repeating);
    float StepFor(const Sprite& sprite, float scale) const;
    const TextureRegion* FindStandIn(uint64_t family);
    TextureRegion Keep(const Variant& variant, const Raster& raster);
    /// What is on screen goes before what is only expected.
    void Request(const Sprite& sprite, const Variant& variant, bool isOnScreen);
    void CollectFinished();
    void StartWaiting();

    TextureStore& store;
    float density = 1;
    MissingPictures missing = MissingPictures::Wait;
    std::unordered_map<uint64_t, Variant> finestOfFamily;
    std::vector<Job> jobs;
};

}  // namespace Platform
