/*
 * Finds or makes the texture for a sprite at the scale it is drawn. `Get` rounds the scale to a
 * step and looks in the store; on a miss it rasterises at once, or queues a job and returns
 * another size for the time being. Jobs run on other threads, but their results enter the store
 * only in `BeginFrame`, which collects before it starts waiting jobs, so that finished ones free
 * their places.
 */
#include "Platform/Host/PictureCache.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float LowestStep = -5, HighestStep = 6;
/// A picture is rather stretched by this share of a step than rasterised a whole step larger.
constexpr float StepTolerance = 0.2f;
constexpr float LongestSide = 4096, LargestArea = 4.5e6f;
/// A raster of this many pixels is quick enough to make in the middle of a frame.
constexpr float QuickArea = 160 * 160;
/// Uploading stops for the frame once it has passed this many pixels.
constexpr size_t UploadPerFrame = 1 << 20;
constexpr int Threads = 4;

float ScaleForArea(const Sprite& sprite, float area) { return std::sqrt(area / (sprite.Size().x * sprite.Size().y)); }

}  // namespace

// Adding 0.5 before the cut to whole pixels rounds the size, and no side falls below 1. The
// inverted key keeps repeating rasters, which are made with another flag, out of the family of
// plain ones.
PictureCache::Variant::Variant(const Sprite& sprite, float scale, bool repeating)
    : canvas(glm::max(sprite.Size() * scale + 0.5f, 1.f)),
      repeating(repeating),
      family(repeating ? ~sprite.Key() : sprite.Key()),
      key(family ^ (static_cast<uint64_t>(canvas.x) << 16 | canvas.y) * 0x9e3779b97f4a7c15) {}

void PictureCache::BeginFrame(float newDensity, MissingPictures newMissing) {
    density = newDensity;
    missing = newMissing;
    CollectFinished();
    StartWaiting();
}

// At density 1 a scale of 1.5 is 1.17 steps; less the tolerance, that rounds up to step 1, a
// raster at 1.41. A scale of 1.6 gives step 2, a raster at 2. The side and area limits come last
// and may give a scale between steps: a sprite of 2000 x 2000 stops at 1.06.
float PictureCache::StepFor(const Sprite& sprite, float scale) const {
    const float step = std::clamp(std::ceil(2 * std::log2(scale / density) - StepTolerance), LowestStep, HighestStep);
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    return std::min({density * std::exp2(step / 2), LongestSide / longest, ScaleForArea(sprite, LargestArea)});
}

TextureRegion PictureCache::Get(const Sprite& sprite, float scale, bool repeating) {
    const float step = StepFor(sprite, scale);
    const Variant wanted(sprite, step, repeating);
    if (const TextureRegion* region = store.Find(wanted.key)) return *region;

    const auto makeNow = [&](const Variant& variant) {
        return Keep(variant, Rasterize(sprite, variant.canvas, !repeating));
    };
    if (missing == MissingPictures::Wait) return makeNow(wanted);
    const TextureRegion* standIn = FindStandIn(wanted.family);
    const float quick = ScaleForArea(sprite, QuickArea);
    if (!standIn && step <= quick) return makeNow(wanted);
    // `Request` does not touch the store, so `standIn` still holds afterwards. Without one, a
    // coarse raster is made now and can stand in during later frames.
    Request(sprite, wanted, true);
    return standIn ? *standIn : makeNow(Variant(sprite, quick, repeating));
}

void PictureCache::Prepare(const Sprite& sprite) {
    const Variant variant(sprite, StepFor(sprite, density), false);
    if (!FindStandIn(variant.family)) Request(sprite, variant, false);
}

const TextureRegion* PictureCache::FindStandIn(uint64_t family) {
    const auto finest = finestOfFamily.find(family);
    return finest == finestOfFamily.end() ? nullptr : store.Find(finest->second.key);
}

TextureRegion PictureCache::Keep(const Variant& variant, const Raster& raster) {
    if (!FindStandIn(variant.family) || variant.canvas.x > finestOfFamily.at(variant.family).canvas.x)
        finestOfFamily.insert_or_assign(variant.family, variant);
    return store.Add(variant.key, raster, variant.repeating);
}

void PictureCache::Request(const Sprite& sprite, const Variant& variant, bool isOnScreen) {
    // One job per picture: one that grows from frame to frame asks again when this one is done.
    const auto earlier = std::ranges::find(jobs, variant.family, [](const Job& job) { return job.variant.family; });
    if (earlier != jobs.end()) {
        // A started job is kept, as destroying its future would wait for the thread. One not yet
        // started gives way to an on-screen request, which brings its own size and goes to the
        // front.
        if (earlier->result.valid() || !isOnScreen) return;
        jobs.erase(earlier);
    }
    jobs.insert(isOnScreen ? jobs.begin() : jobs.end(), {sprite, variant, {}});
    StartWaiting();
}

void PictureCache::CollectFinished() {
    size_t uploaded = 0;
    // The limit is tested before each upload, so one large raster still gets through; the rest
    // stay queued for the next frame.
    for (auto job = jobs.begin(); job != jobs.end() && uploaded < UploadPerFrame;) {
        if (!job->result.valid() || job->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        const Raster raster = job->result.get();
        uploaded += raster.bitmap.pixels.size();
        Keep(job->variant, raster);
        job = jobs.erase(job);
    }
}

void PictureCache::StartWaiting() {
    // Finished jobs not yet collected count as well, which bounds the rasters held in memory.
    auto running = std::ranges::count_if(jobs, [](const Job& job) { return job.result.valid(); });
    for (Job& job : jobs) {
        if (job.result.valid()) continue;
        if (++running > Threads) return;
        job.result = std::async(std::launch::async, Rasterize, job.sprite, job.variant.canvas, !job.variant.repeating);
    }
}

}  // namespace Platform
