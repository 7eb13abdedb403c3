/*
 * Tests how canvases, images and buttons are drawn, by reading pixels from off-screen shots.
 * ShowImage spawns a canvas with one child that holds both Image and Button, and keeps the canvas
 * so that a test can reach its group. An image of the default size fills the whole view, so the
 * share of pixels that are not black equals the part of the image that is drawn.
 */
#include "Platform/Host/PixelTest.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Image.h"

namespace Platform {
namespace {

/// The canvas is 200 pixels square; `At` counts 50 of them to the unit from its centre.
class Interface : public PixelTest {
protected:
    // The fields go into the Image's JSON as they are and may be empty; the size is a JSON array
    // in canvas pixels.
    Ref<Image> ShowImage(const std::string& fields, const std::string& size = "[200, 200]") {
        canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasGroup": {}}, "children": {"A": {"components": {
            "RectTransform": {"size": )" +
                       size + R"(}, "Button": {}, "Image": {)" + fields + "}}}}}");
        return canvas->GetComponentInChildren<Image>();
    }
    /// Red, in a frame ten pixels wide that is blue at the top and green elsewhere.
    static void AddFrame() {
        AddFile("Frame.svg", R"(<svg width="40" height="40" viewBox="0 0 40 40" data-border="10 10 10 10">
            <rect width="40" height="40" fill="#00ff00"/><rect width="40" height="10" fill="#0000ff"/>
            <rect x="10" y="10" width="20" height="20" fill="#ff0000"/></svg>)");
    }

    Ref<SceneObject> canvas;
};

TEST_F(Interface, ASlicedImageKeepsItsBorderAlsoWhenPartlyFilled) {
    AddFrame();
    const auto image = ShowImage(R"("sprite": "Frame.svg", "fillMethod": "Horizontal")");
    Shoot();
    EXPECT_THAT(At(0, 1.9f), IsRgb(0, 0, 255));
    EXPECT_THAT(At(-1.9f, 0), IsRgb(0, 255, 0));
    // This is pixel (30, 30). With the border kept at 10 it is past the frame; plain stretching
    // from 40 to 200 would make the border 50 wide and show blue here.
    EXPECT_THAT(At(-1.4f, 1.4f), IsRgb(255, 0, 0));
    EXPECT_EQ(Share(IsRgb(0, 0, 0)), 0) << "no seams";

    image->SetFillAmount(0.5f);
    Shoot();
    // At half fill the right border moves in to pixels 90 to 100 rather than being cut off, so
    // pixel 95 is green.
    EXPECT_THAT(At(-0.1f, 0), IsRgb(0, 255, 0));
    EXPECT_DOUBLE_EQ(Share(IsRgb(0, 0, 0)), 0.5);
}

TEST_F(Interface, FillsCoverTheirShareFromTheirOrigin) {
    using enum FillMethod;
    using enum FillOrigin;
    // The point given must lie in the filled part. For example, 0.625 clockwise from the left is
    // 225 degrees: over the top, past the right and 45 degrees below it, which takes in (1.5,
    // -0.5).
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 inside;
    } fills[] = {
        {Horizontal, Right, true, 0.25f, {1.5f, 0}},    {Vertical, Top, true, 0.1f, {0, 1.9f}},
        {Radial360, Top, true, 0.25f, {1.9f, 1.9f}},    {Radial360, Top, false, 0.125f, {-0.5f, 1.5f}},
        {Radial360, Left, true, 0.625f, {1.5f, -0.5f}}, {Radial360, Bottom, true, 1, {0.5f, -1}},
    };
    const auto image = ShowImage(R"("sprite": ")" + Square("ff0000") + '"');
    for (int row = 0; const auto& fill : fills) {
        SCOPED_TRACE(row++);
        image->fillMethod = fill.method;
        image->fillOrigin = fill.origin;
        image->fillClockwise = fill.clockwise;
        image->SetFillAmount(fill.amount);
        Shoot();
        EXPECT_THAT(At(fill.inside.x, fill.inside.y), IsRgb(255, 0, 0));
        EXPECT_NEAR(1 - Share(IsRgb(0, 0, 0)), fill.amount, 0.01);
    }
}

TEST_F(Interface, TilesRepeatAndAspectIsKept) {
    AddFrame();
    const auto image = ShowImage(R"("sprite": "Frame.svg", "type": "Tiled")", "[200, 80]");
    Shoot();
    EXPECT_THAT(At(1.6f, 0.4f), IsRgb(255, 0, 0));
    // The whole 40-pixel picture repeats, border included. This point is 45 pixels below the
    // image's top, so 5 into the second row, in the blue band.
    EXPECT_THAT(At(1.6f, -0.1f), IsRgb(0, 0, 255));

    image->type = ImageType::Simple;
    image->preserveAspect = true;
    Shoot();
    // The square picture shrinks to the 80-pixel height: 80 × 80 of 200 × 200 is 0.16.
    EXPECT_NEAR(1 - Share(IsRgb(0, 0, 0)), 0.16, 0.005);
}

TEST_F(Interface, GroupsFadeAndControlsDim) {
    const auto button = ShowImage("")->GetComponent<Button>();
    canvas->GetComponent<CanvasGroup>()->alpha = 0.5f;
    Shoot();
    EXPECT_THAT(At(0, 0), IsRgb(128, 128, 128));
    button->interactable = false;
    button->dimmedTint = Colors::Red;
    Shoot();
    // The group's alpha and the button's tint both apply: red at half strength on black.
    EXPECT_THAT(At(0, 0), IsRgb(128, 0, 0));
}

TEST_F(Interface, AWorldCanvasSortsAmongTheRenderers) {
    // Scale 0.01 makes 200 canvas pixels two units, so the canvas reaches 1 unit from the centre.
    // Its order of -1 puts it behind the red sprite.
    Spawn(R"({"scale": 0.01, "components": {"RectTransform": {"size": [200, 200]}, "Image": {},
                                            "Canvas": {"renderMode": "WorldSpace", "sortingOrder": -1}}})");
    Spawn(R"({"components": {"SpriteRenderer": {"sprite": ")" + Square("ff0000") + R"("}}})");
    Shoot();
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(0.9f, 0.9f), IsRgb(255, 255, 255));
    EXPECT_THAT(At(1.1f, 0), IsRgb(0, 0, 0));
}

}  // namespace
}  // namespace Platform
