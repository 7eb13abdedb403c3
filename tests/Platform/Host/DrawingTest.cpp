/*
 * Draws small scenes off screen and checks single pixels, shares of matching pixels and draw
 * statistics. Most tests spawn a renderer from JSON fields, call Shoot to refresh the stored shot,
 * then read it with At and Share, so a change to the scene shows up only after another Shoot. The
 * view spans -2 to 2 units at 50 pixels to the unit, and pictures count 100 of their own pixels to
 * the unit. Sketch lets a test issue draw commands directly or act as a canvas over other
 * renderers.
 */
#include <SDL_image.h>

#include "Platform/Host/PixelTest.h"
#include "Platform/Host/SdlHandles.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SkeletonRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextRenderer.h"
#include "Platform/Render/TrailRenderer.h"

using namespace Platform;
using DrawingTest = PixelTest;

namespace {

// IsRgb lets the three channel differences add up to 6, which leaves room for rounding.
const auto Black = IsRgb(0, 0, 0), White = IsRgb(255, 255, 255), Red = IsRgb(255, 0, 0), Blue = IsRgb(0, 0, 255);

/// Draws whatever a test asks for.
struct Sketch : Drawable {
    bool IsScreenSpace() const override { return onScreen; }
    bool DrawsDescendants() const override { return true; }
    void Draw(DrawList& list) override { draw(list); }
    void OnDrawGizmos() override { DebugDraw::Line({-2, 1, 0}, {2, 1, 0}, Colors::Red); }

    bool onScreen = false;
    std::function<void(DrawList&)> draw = [](DrawList&) {};
};

/// Clear but for a red square in the top left quarter and a blue one in the bottom right.
const std::string Corners = R"(<g id="red"><rect x="20" y="20" width="60" height="60" fill="#f00"/></g>
                               <g id="blue"><rect x="120" y="120" width="60" height="60" fill="#00f"/></g>)";

}  // namespace

TEST_F(DrawingTest, TrimmedSpritesAndTheirGroupsKeepTheirPlaceOnTheCanvas) {
    AddSvg("Corners.svg", 200, Corners);
    const auto renderer = Show<SpriteRenderer>(R"("sprite": "Corners.svg")");
    Shoot();
    // The red square spans 20 to 80 of the 200-pixel canvas, so it lies at x -0.8 to -0.2 and y
    // 0.2 to 0.8.
    EXPECT_THAT(At(-0.5f, 0.5f), Red);
    EXPECT_THAT(At(0.5f, -0.5f), Blue);

    // Flipping mirrors about the middle of the whole canvas, not of the trimmed group, so red
    // moves to x 0.2 to 0.8. The points tested lie 0.04 inside and outside its edges.
    renderer->sprite = renderer->sprite->Group("red");
    renderer->flipX = true;
    Shoot();
    EXPECT_THAT((std::array{At(0.24f, 0.76f), At(0.76f, 0.24f)}), testing::Each(Red));
    EXPECT_THAT((std::array{At(0.16f, 0.5f), At(0.5f, 0.84f), At(-0.5f, -0.5f)}), testing::Each(Black));
}

TEST_F(DrawingTest, TurnedEdgesAreSmoothAndHaveNoDarkFringe) {
    AddSvg("Dot.svg", 200, R"(<rect x="50" y="50" width="100" height="100" fill="#f00"/>)");
    camera->backgroundColor = Colors::White;
    Show<SpriteRenderer>(R"("sprite": "Dot.svg")")->GetTransform().SetAngle(20);
    Shoot();
    // Red and white both have a full red channel, so any blend of them keeps it; a lower value
    // would mean that black had leaked in at the edge.
    EXPECT_EQ(Share(testing::Field(&Pixel::r, testing::Lt(250))), 0);
    // Pixels that are neither red nor white are the smoothed edge; the limit of 0.004 is 160 of
    // the 40,000.
    EXPECT_GT(1 - Share(Red) - Share(White), 0.004);
}

TEST_F(DrawingTest, MaterialPropertiesChangeOnlyTheirOwnRendererAndShareItsDrawCall) {
    camera->backgroundColor = {0, 0, 0.2f};
    // The string ends in a comma, so another field must follow it; that is why the plain renderer
    // below passes flipX.
    const std::string sprite = R"("sprite": ")" + Square("c86432") + "\", ";
    Show<SpriteRenderer>(sprite + R"("flipX": false)")->GetTransform().SetPosition({1.5f, 0, 0});
    // The sprite is (200, 100, 50) on (0, 0, 51). Half-transparent red leaves 200 / 2 = 100 red
    // and 51 / 2 = 25 blue, while the additive case sums blue to 50 + 51 = 101.
    const std::pair<std::string, testing::Matcher<Pixel>> cases[] = {
        {R"("color": "#ff000080")", IsRgb(100, 0, 25)},
        {R"("additive": true)", IsRgb(200, 100, 101)},
        {R"("material": {"_HitEffectBlend": 1}, "color": "#f00")", White},
        {R"("material": {"_Saturation": -0.75})", IsRgb(219, 211, 207)},
        {R"("material": {"_OverlayColor": "#00ff0080"})", IsRgb(100, 178, 25)},
        {R"("material": {"_FadeAmount": -0.1})", IsRgb(200, 100, 50)},
        {R"("material": {"_FadeAmount": 1})", IsRgb(0, 0, 51)},
    };
    for (const auto& [fields, expected] : cases) {
        const auto renderer = Show<SpriteRenderer>(sprite + fields);
        Shoot();
        EXPECT_THAT(At(0, 0), expected) << fields;
        EXPECT_THAT(At(1.5f, 0), IsRgb(200, 100, 50)) << fields;
        EXPECT_EQ(host.Stats().drawCalls, 1);
        // Switched off so that the next case is drawn over the bare background.
        renderer->SetEnabled(false);
    }

    const auto dissolving = Show<SpriteRenderer>(sprite + R"("sortingOrder": 1)");
    // At scale 4 the unit square fills the view, so the shares of sprite and background measure
    // how far it has dissolved.
    dissolving->GetTransform().SetLocalScale(4);
    dissolving->material.SetFloat("_FadeAmount", 0.5f);
    Shoot();
    EXPECT_GT(std::min(Share(IsRgb(200, 100, 50)), Share(IsRgb(0, 0, 51))), 0.2);
    EXPECT_THROW(dissolving->material.SetFloat("_Fade", 1), std::invalid_argument);
}

TEST_F(DrawingTest, OrderIsCamerasThenSortingOrderThenAgeWithTheScreenOnTop) {
    const auto older = Show<SpriteRenderer>(R"("sprite": ")" + Square("f00") + '"');
    Show<SpriteRenderer>(R"("sprite": ")" + Square("00f") + '"');
    const auto middle = [&] { return Shoot(), At(0, 0); };
    // Enabling a renderer again must not make it count as newer: the blue one still covers it.
    older->SetEnabled(false);
    older->SetEnabled(true);
    EXPECT_THAT(middle(), Blue);
    older->sortingOrder = 1;
    EXPECT_THAT(middle(), Red);

    const auto solid = Show<Camera>(R"("depth": -1, "showsWorld": false, "backgroundColor": "#00f")");
    // Without a colour clear, this camera keeps the blue that the lower-depth camera laid down,
    // and red shows on top of it.
    camera->clearFlags = ClearFlags::DepthOnly;
    EXPECT_THAT(middle(), Red);
    EXPECT_THAT(At(1, 1), Blue);
    // Drawn last now, the other camera clears to blue over everything.
    solid->depth = 1;
    EXPECT_THAT(middle(), Blue);
    solid->SetEnabled(false);

    const auto canvas = Make<Sketch>();
    older->GetTransform().SetParent(canvas->GetObject());
    EXPECT_THAT(middle(), Blue) << "a renderer below a canvas is the canvas's to draw";
    canvas->onScreen = true;
    // Even a negative order leaves a screen-space canvas above the world's renderers.
    canvas->sortingOrder = -5;
    canvas->draw = [](DrawList& list) { list.AddQuad(nullptr, {}, {{90, 0}, {110, 110}}, DrawList::WholeSprite, {}); };
    EXPECT_THAT(middle(), White);

    shot = host.CaptureScreen(2);
    EXPECT_EQ(shot.width, 400);
    // The quad is 110 of 200 pixels each way. Its share stays 0.55 squared at double size, so
    // screen-space drawing scales with the capture.
    EXPECT_NEAR(Share(White), 0.55 * 0.55, 1e-4);
    shot = host.RenderCamera(*camera, {100, 50});
    EXPECT_THAT(shot.At(50, 25), Blue);
    // Rendering a single camera leaves the screen-space canvas out.
    EXPECT_EQ(Share(White), 0);
}

TEST_F(DrawingTest, TrianglesCutAndRawImagesRepeatTheCanvas) {
    AddSvg("Corners.svg", 200, Corners);
    const auto sprite = Assets::LoadNow<Sprite>("Corners.svg");
    const auto sketch = Make<Sketch>();
    sketch->draw = [&](DrawList& list) {
        // The canvas is stretched over the view and cut along the diagonal from top left to bottom
        // right.
        list.AddTriangle(sprite.get(), {}, {{{{-2, -2}, {0, 0}}, {{2, -2}, {1, 0}}, {{-2, 2}, {0, 1}}}}, {});
    };
    Shoot();
    EXPECT_THAT(At(-1.2f, 0.8f), Red);
    EXPECT_THAT(At(0.8f, -1.2f), Blue);
    // Each square covers 0.3 × 0.3 = 0.09 of the canvas, and the diagonal halves both, so 0.045 +
    // 0.045 remains.
    EXPECT_NEAR(1 - Share(Black), 0.09, 0.008);

    // The last rectangle is in canvas widths: it starts at (0.5, -1) and spans two repeats. World
    // point (-0.5, 1.5) maps to (1.25, 0.75), which wraps to (0.25, 0.75), inside red.
    sketch->draw = [&](DrawList& list) { list.AddRepeated(*sprite, {}, {{-2, -2}, {4, 4}}, {{0.5f, -1}, {2, 2}}, {}); };
    Shoot();
    EXPECT_THAT((std::array{At(-0.5f, 1.5f), At(1.5f, -0.5f)}), testing::Each(Red));
    EXPECT_THAT((std::array{At(-1.5f, 0.5f), At(0.5f, -1.5f)}), testing::Each(Blue));
}

TEST_F(DrawingTest, TextIsCentredOutlinedAndCrispAtAnySize) {
    const auto label = Show<TextRenderer>(R"("text": "<color=#f00>I</color>", "outlineColor": "#00f")");
    for (const float size : {0.8f, 3.5f}) {
        label->style.fontSize = size;
        Shoot();
        int blurred = 0;
        std::string across;
        for (int x = 0; x < shot.width; ++x) {
            const Pixel pixel = shot.At(x, 100);
            const char kind = testing::Value(pixel, Red) ? 'r' : testing::Value(pixel, Blue) ? 'b' : '.';
            // In-between colours are counted but not recorded, and repeats are merged, so a clean
            // row through the letter reads ".brb.".
            if (kind == '.' && !testing::Value(pixel, Black)) ++blurred;
            else if (!across.ends_with(kind)) across += kind;
        }
        EXPECT_EQ(across, ".brb.");
        // The row crosses four edges, which allows one blended pixel for each.
        EXPECT_LE(blurred, 4);
        EXPECT_THAT((std::array{At(0, size * 0.28f), At(0, size * -0.28f)}), testing::Each(Red));
        EXPECT_THAT((std::array{At(0, size * 0.36f), At(0, size * -0.39f)}), testing::Each(Blue));
    }
}

TEST_F(DrawingTest, SkeletonsArePosedAndCulled) {
    AddSvg("Corners.svg", 200, Corners);
    AddFile("Corners.skeleton.json", R"({"picture": "Corners.svg", "bones": [{"name": "red", "pivot": [100, 100]}],
        "animations": {"Turn": {"duration": 1, "bones": {"red": {"rotate": [[0, 0], [1, 90]], "alpha": [[0, 0.5]]}}}}})");
    const auto unit = Spawn(R"({"components": {"SkeletonRenderer": {},
        "SkeletonAnimation": {"skeleton": "Corners.skeleton", "animation": "Turn", "loop": false}}})");
    RunFor(1.1f);
    Shoot();
    // After 1.1 s the one-second turn holds its last pose. Turning 90 degrees about the canvas
    // centre takes red from upper left to upper right, at half alpha; blue has no bone and stays
    // put.
    EXPECT_THAT(At(-0.5f, 0.5f), Black);
    EXPECT_THAT(At(0.5f, 0.5f), IsRgb(128, 0, 0));
    EXPECT_THAT(At(0.5f, -0.5f), Blue);

    // Far outside the view, the skeleton must not add a single quad.
    unit->SetPosition({9, 0, 0});
    Shoot();
    EXPECT_EQ(host.Stats().quads, 0);
}

TEST_F(DrawingTest, ParticlesLinesAndTrailsShow) {
    Show<ParticleSystem>(R"("bursts": [{}], "lifetime": 2, "spread": 0, "size": 0.5, "colors": ["#f00"])");
    Show<LineRenderer>(R"("points": [[-1.5, -1], [-1.5, 1]], "startColor": "#f00", "endColor": "#00f")");
    const auto trail = Show<TrailRenderer>(R"("time": 0.5, "startWidth": 0.2, "widthMultiplier": 3)");
    for (int frame = 0; frame <= 60; ++frame) {
        // The trail's object moves from x = -1 to 1 while the other two renderers age by the same
        // frames.
        trail->GetTransform().SetPosition({-1 + frame / 30.f, -1, 0});
        Step();
    }
    Shoot();
    // The particle is 0.5 across and has risen to about y = 1, so 0.85 and 1.2 lie inside it and
    // 1.35 above it.
    EXPECT_THAT((std::array{At(0, 1.2f), At(0, 0.85f)}), testing::Each(Red));
    EXPECT_THAT(At(-1.5f, 0), IsRgb(128, 0, 127));
    // The head is 0.2 × 3 = 0.6 wide, so 0.2 off the middle is still white near x = 0.9. At x =
    // 0.3 it has tapered below that, and by -0.3 it has expired.
    EXPECT_THAT((std::array{At(0.9f, -0.8f), At(0.3f, -1)}), testing::Each(White));
    EXPECT_THAT((std::array{At(0, 1.35f), At(0.3f, -0.8f), At(-0.3f, -1)}), testing::Each(Black));
}

TEST_F(DrawingTest, GizmosShowOnlyWhenSwitchedOnAndLabelsForOneFrame) {
    Make<Sketch>();
    Shoot();
    EXPECT_EQ(Share(Black), 1);
    DebugDraw::Get().showGizmos = true;
    DebugDraw::Label("I", {{0, 0}, {200, 10}}, 40, Colors::White);
    Shoot();
    // The red is the line that Sketch draws at y = 1 as its gizmo.
    EXPECT_THAT(At(1, 1), Red);
    EXPECT_THAT(shot.At(5, 20), White);
    Step();
    Shoot();
    EXPECT_EQ(Share(White), 0);
}

TEST_F(DrawingTest, CapturesAreSavedAsPng) {
    // Centred at (-1.5, 1.5), the unit square covers the top left corner, so the file's first
    // pixel must be red.
    Show<SpriteRenderer>(R"("sprite": ")" + Square("f00") + '"')->GetTransform().SetPosition({-1.5f, 1.5f, 0});
    const auto file = dataFolder.Path() / "shot.png";
    host.SaveScreen(file);
    const SdlSurface loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 200);
    EXPECT_THAT(std::span(static_cast<uint8_t*>(loaded->pixels), 4), testing::ElementsAre(255, 0, 0, 255));
    // Saving does not create a missing folder; it throws.
    EXPECT_THROW(host.SaveScreen(dataFolder.Path() / "missing" / "shot.png"), std::runtime_error);
}
