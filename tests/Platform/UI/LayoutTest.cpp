/*
 * Checks where rectangles land on the screen. JSON children are hung under a scaled canvas, a step
 * lets the layout run, and four rounded pixel numbers are compared as one string. The expected
 * numbers rest on a display of 1080 by 1920 unless a test changes it, with the origin at the lower
 * left. Tests that change the display or an object step again before they read.
 */
#include <fmt/format.h>

#include "Platform/UI/UITweens.h"
#include "Support/RuntimeTest.h"

namespace Platform {
namespace {

class Layout : public RuntimeTest {
protected:
    // Takes the inside of a JSON object, without its outer braces, so several children can be
    // listed with commas.
    void Show(const std::string& children) {
        canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}}, "children": {)" + children + "}}");
        Step();
    }
    Ref<RectTransform> RectOf(std::string_view path) { return canvas->Find(path)->GetComponent<RectTransform>(); }
    /// Left, bottom, width and height in screen pixels.
    std::string Box(std::string_view path) {
        const Rect r = RectOf(path)->WorldRect();
        return fmt::format("{} {} {} {}", RoundToInt(r.min.x), RoundToInt(r.min.y), RoundToInt(r.size.x),
                           RoundToInt(r.size.y));
    }

    Ref<SceneObject> canvas;
};

TEST_F(Layout, AnchorsPlaceRectanglesAndFollowTheWindow) {
    Show(R"(
        "Corner": {"components": {"RectTransform": {"anchor": "TopLeft", "position": [100, -100], "size": [120, 80]}}},
        "Bar": {"components": {"RectTransform": {"anchor": "StretchBottom", "pivot": [0.5, 0], "size": [-40, 200]}},
                "children": {"Inset": {"components": {"RectTransform": {"margins": [10, 20, 30, 40]}}}}},
        "Bare": {"components": {"Image": {}}},
        "Native": {"components": {"RectTransform": {}, "Image": {"sprite": "Art/UI/Badge.svg"}}})");
    // The centre is 100 right of and 100 below the top left corner, at (100, 1820), so a box of
    // 120 by 80 starts at (40, 1780).
    EXPECT_EQ(Box("Corner"), "40 1780 120 80");
    // Bar is 1080 - 40 = 1040 wide and starts at 20. The margins run left, top, right, bottom,
    // which gives 20 + 10 = 30 for the left edge and 1040 - 10 - 30 = 1000 for the width.
    EXPECT_EQ(Box("Bar/Inset"), "30 40 1000 140");
    EXPECT_EQ(Box("Bare"), "0 0 1080 1920");
    EXPECT_EQ(Box("Native"), "508 928 64 64");

    // The scale follows the width, 540 / 1080 = 0.5, so the canvas is now 2400 units high.
    // Corner's bottom is 2400 - 100 - 40 = 2260 units, or 1130 pixels, while its anchored position
    // stays in canvas units.
    runtime->display.size = {540, 1200};
    Step();
    EXPECT_EQ(Box("Corner"), "20 1130 60 40");
    EXPECT_EQ(Box("Bar/Inset"), "15 20 500 70");
    EXPECT_EQ(Box("Bare"), "0 0 540 1200");
    EXPECT_THAT(RectOf("Corner")->AnchoredPosition(), IsNearPoint(100, -100));
}

TEST_F(Layout, MovingTheObjectMovesTheAnchoredPosition) {
    Show(R"("A": {"components": {"RectTransform": {"anchor": "Top", "size": [10, 10]}}})");
    canvas->Find("A")->SetLocalPosition({30, 900, 0});
    Step();
    EXPECT_THAT(canvas->Find("A")->LocalPosition(), IsNearPoint(30, 900));
    // Local positions count from the centre of the canvas, and the top anchor lies 960 above it:
    // 900 - 960 = -60.
    EXPECT_THAT(RectOf("A")->AnchoredPosition(), IsNearPoint(30, -60));
}

TEST_F(Layout, AWorldCanvasMovesWithItsOwner) {
    const auto owner = Spawn(R"({"position": [2, 0], "children": {"Bar": {"position": [0, 1], "scale": 0.01,
        "components": {"RectTransform": {"size": [200, 100]}, "Canvas": {"renderMode": "WorldSpace"}},
        "children": {"Tip": {"components": {"RectTransform": {"anchor": "Right"}}}}}}})");
    owner->Translate({1, 0, 0});
    Step();
    // Bar stands at (3, 1) once its owner has moved. Half its width is 100 units, which scale 0.01
    // makes 1, so its right edge is at 4.
    EXPECT_THAT(owner->Find("Bar/Tip")->Position(), IsNearPoint(4, 1));
}

TEST_F(Layout, LinesCloseUpOverInactiveChildren) {
    const std::string items = R"("children": {
        "A": {"components": {"RectTransform": {"size": [100, 50]}}},
        "B": {"components": {"RectTransform": {"size": [200, 100], "pivot": [0, 0]}}}})";
    Show(R"("Row": {"components": {"RowLayout": {"spacing": 20}}, )" + items + R"(},
            "Column": {"components": {"ColumnLayout": {"spacing": 10, "align": "TopLeft"}}, )" +
         items + "}");
    // The row is 100 + 20 + 200 = 320 wide and centred, so it starts at 540 - 160 = 380. B's
    // corner pivot must not shift its box.
    EXPECT_EQ(Box("Row/A"), "380 935 100 50");
    EXPECT_EQ(Box("Row/B"), "500 910 200 100");
    // Counted down from the top: 1920 - 50 - 10 - 100 = 1760.
    EXPECT_EQ(Box("Column/B"), "0 1760 200 100");

    canvas->Find("Column/A")->SetActive(false);
    Step();
    // An inactive child gives up its spacing as well as its height: 1920 - 100 = 1820.
    EXPECT_EQ(Box("Column/B"), "0 1820 200 100");
}

TEST_F(Layout, AGridAlignsItsShortLastRow) {
    Show(R"("Grid": {
        "components": {"GridLayout": {"columns": 2, "cellSize": [100, 200], "spacing": [20, 10], "align": "Top"}},
        "children": {"A": {"components": {"Image": {}}}, "B": {"components": {"Image": {}}},
                     "C": {"components": {"Image": {}}}}})");
    EXPECT_EQ(Box("Grid/A"), "430 1720 100 200");
    EXPECT_EQ(Box("Grid/B"), "550 1720 100 200");
    // C is alone in its row and centred there, at 540 - 50 = 490, one row further down at 1720 -
    // 10 - 200 = 1510.
    EXPECT_EQ(Box("Grid/C"), "490 1510 100 200");
}

TEST_F(Layout, TweensOfOneRectangleWorkSideBySide) {
    Show(R"("A": {"components": {"RectTransform": {"anchor": "Top"}, "Image": {}}})");
    const auto image = RectOf("A")->GetComponent<Image>();
    Tweens::AnchoredMoveX(RectOf("A"), 50, 0.1f);
    Tweens::AnchoredMoveY(RectOf("A"), -70, 0.2f);
    Tweens::Fade(image, 0.25f, 0.1f);
    Tweens::Fill(image, -3, 0.1f);
    // X ends at 0.1 while Y runs on to 0.2. Each must write its own axis only, or the longer one
    // would undo the other.
    RunFor(0.3f);
    EXPECT_THAT(RectOf("A")->AnchoredPosition(), IsNearPoint(50, -70));
    EXPECT_EQ(image->color, Colors::White.WithAlpha(0.25f));
    // The target of -3 is cut off at 0.
    EXPECT_EQ(image->FillAmount(), 0);
}

}  // namespace
}  // namespace Platform
