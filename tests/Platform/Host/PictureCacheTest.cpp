#include <thread>

#include "Platform/Host/PixelTest.h"
#include "Platform/Host/ShelfPacker.h"
#include "Platform/Render/SpriteRenderer.h"

using namespace Platform;

namespace {

struct PictureCacheTest : PixelTest {
    void FinishPending() {
        for (int tries = 0; host.BuildLiveFrame().pendingPictures > 0; ++tries) {
            // A failed ASSERT leaves this helper only; the calling test goes on.
            ASSERT_LT(tries, 10000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(PictureCacheTest, ALiveFrameShowsAStandInUntilTheSharpPictureArrives) {
    runtime->display.size = {600, 600};
    AddSvg("Disc.svg", 400, R"(<circle cx="200" cy="200" r="150" fill="#fff"/>)");
    Show<SpriteRenderer>(R"("sprite": "Disc.svg")");
    // On a white disc against black, the pixels in between are its edge, so their share measures
    // blur.
    const auto blur = [&] {
        return Share(testing::Field(&Pixel::r, testing::AllOf(testing::Gt(9), testing::Lt(246))));
    };
    shot = host.CaptureLiveFrame();
    EXPECT_THAT(At(0, 0), IsRgb(255, 255, 255));
    const double coarse = blur();

    FinishPending();
    shot = host.CaptureLiveFrame();
    EXPECT_LT(blur(), coarse / 2);
    EXPECT_TRUE(shot.pixels == host.CaptureScreen().pixels);
}

TEST_F(PictureCacheTest, LoadedSpritesAreRasterisedAheadWithoutBeingKeptLoaded) {
    host.BuildLiveFrame();
    // The returned handle is dropped at once, so the sprite is unloaded while its raster is still
    // to be made.
    Assets::LoadNow<Sprite>(Square("f00"));
    EXPECT_FALSE(Assets::Get().IsLoaded("f00.svg"));
    FinishPending();

    // Only the raster made ahead can still be red.
    AddSvg("f00.svg", 100, "");
    Show<SpriteRenderer>(R"("sprite": "f00.svg")");
    shot = host.CaptureLiveFrame();
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
}

TEST_F(PictureCacheTest, OldPicturesMakeRoomWithoutDisturbingThoseOnScreen) {
    Show<SpriteRenderer>(R"("sortingOrder": 1, "sprite": ")" + Square("00f") + '"');
    const auto passing = Make<SpriteRenderer>();
    // More than fits: first of a size that goes into the atlas, then of one that does not.
    for (const auto& [side, count] : {std::pair{1150, 45}, {2800, 8}}) {
        for (int i = 0; i < count; ++i) {
            const std::string file = fmt::format("{}-{}.svg", side, i);
            // The raw string needs a delimiter of its own because the text contains a bracket
            // followed by a quote, which would end a plain one.
            AddSvg(file, side,
                   fmt::format(R"svg(<rect width="{0}" height="{0}" fill="rgb({1},99,0)"/>)svg", side, i * 5));
            passing->sprite = Assets::LoadNow<Sprite>(file);
            Shoot();
            ASSERT_THAT(At(0, 0), IsRgb(0, 0, 255));
            ASSERT_THAT(At(1, 1), IsRgb(i * 5, 99, 0));
            // Pictures in the atlas share one draw call with the blue square; a picture too large
            // for it needs a second.
            ASSERT_EQ(host.Stats().drawCalls, side < 2000 ? 1 : 2);
            ASSERT_LE(host.Stats().textureBytes, 96'000'000);
        }
    }
}

TEST(ShelfPackerTest, PlacesNeverOverlapAndReturnedRoomJoinsUp) {
    ShelfPacker packer({512, 512});
    RandomStream random(1);
    std::vector<Rect> taken;
    for (int i = 0; i < 1000; ++i) {
        const Vec2Int size(random.Range(1, 100), random.Range(1, 100));
        if (const auto corner = packer.Take(size)) {
            // Shrunk by 0.25 on each side, so that places which merely touch do not count as
            // overlapping.
            const Rect inner{Vec2(*corner) + 0.25f, Vec2(size) - 0.5f};
            ASSERT_TRUE(Rect({0, 0}, {512, 512}).Contains(inner.Max()));
            for (const Rect& other : taken) ASSERT_FALSE(other.Overlaps(inner));
            taken.push_back({*corner, size});
        } else {
            // When there is no room, a random place is swapped to the end and given back, which
            // leaves scattered gaps. Sizes stay below 100, so a refusal means that something is
            // already taken.
            std::swap(taken.back(), taken[random.Range(0, static_cast<int>(taken.size()))]);
            packer.Return(taken.back().min, taken.back().size);
            taken.pop_back();
        }
    }
    for (const Rect& place : taken) packer.Return(place.min, place.size);
    // The full square fits again only if all the returned pieces have joined up.
    EXPECT_TRUE(packer.Take({512, 512}));
}

}  // namespace
