/*
 * Checks how the interface and the camera adapt to the display, with expected sizes worked out for
 * a 1080 by 1920 design. The fixture registers the component types so that scenes can be spawned
 * from JSON, and `Resize` changes the display and runs a step, since the components react during a
 * frame. The last test covers the RectTransform helpers, which need no display.
 */
#include "common/UIAdaptation/UIAdaptation.h"

#include "Platform/UI/Image.h"
#include "Support/RuntimeTest.h"
#include "common/Types.h"
#include "common/UIAdaptation/RectTransformExtensions.h"

namespace {

using namespace Pellorin::Utilities::UIAdaptation;
using namespace Pellorin::Utilities::RectTransformExtensions;

class Adaptation : public RuntimeTest {
protected:
    Adaptation() { RegisterCommonTypes(TypeRegistry::Get()); }
    void Resize(Vec2Int size) {
        runtime->display.size = size;
        Step();
    }
};

TEST_F(Adaptation, TheLayoutFitsEveryScreenAndItsSafeArea) {
    runtime->display = {.size = {1080, 2340}, .insets = {.top = 100, .bottom = 40}};
    const auto canvas = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}, "UIScaler": {}},
                                  "children": {"Safe": {"components": {"UISaveZone": {}}}}})");
    const auto safe = canvas->Find("Safe")->GetComponent<RectTransform>();
    EXPECT_THAT(canvas->GetComponent<RectTransform>()->Size(), IsNearPoint(1080, 2340));
    EXPECT_THAT(safe->WorldRect().min, IsNearPoint(0, 40));
    // World rectangles are in display pixels: 2340 less the top inset of 100 is 2240.
    EXPECT_THAT(safe->WorldRect().Max(), IsNearPoint(1080, 2240));

    Resize({1536, 2048});
    // This screen is wider in proportion than the design, so the height stays 1920 and the width
    // grows: 1536 × 1920 / 2048 = 1440. The safe area is still measured in pixels, 2048 - 100 =
    // 1948.
    EXPECT_THAT(canvas->GetComponent<RectTransform>()->Size(), IsNearPoint(1440, 1920));
    EXPECT_THAT(safe->WorldRect().Max(), IsNearPoint(1536, 1948));
}

TEST_F(Adaptation, TheCameraKeepsItsWidth) {
    runtime->display.size = {1080, 2340};
    const auto camera = Spawn(R"({"components": {"Camera": {"orthographicSize": 10, "main": true},
                                                 "PersistentOrthographicCamera": {}}})")
                            ->GetComponent<Camera>();
    // The view is taller than the design by (2340 / 1080) / (1920 / 1080) = 1.21875, and 10 times
    // that keeps the width.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.1875f);
    // A display without area has no aspect ratio. Passing through it must not leave a size behind
    // that spoils the next one.
    Resize({0, 0});
    Resize({540, 960});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
}

TEST_F(Adaptation, ABackgroundCoversItsParentWithAnySprite) {
    AddFile("Wide.svg", R"(<svg width="200" height="100" viewBox="0 0 200 100"></svg>)");
    AddFile("Tall.svg", R"(<svg width="100" height="400" viewBox="0 0 100 400"></svg>)");
    const auto background = Spawn(R"({"components": {"Canvas": {}}, "children": {"Sky": {"components": {
        "Image": {"sprite": "Wide.svg"}, "UIBackground": {}}}}})")
                                ->GetComponentInChildren<UIBackground>();
    // The larger scale wins, so that no edge shows: 1920 / 100 = 19.2 beats 1080 / 200 = 5.4 and
    // gives 3840 by 1920. For the tall sprite the width decides, 1080 / 100 = 10.8, giving 1080 by
    // 4320.
    EXPECT_THAT(Await(background->GetSetupSize(1)), IsNearPoint(3840, 1920));
    background->GetComponent<Image>()->sprite = Assets::LoadNow<Sprite>("Tall.svg");
    Step();
    EXPECT_THAT(background->GetSize(), IsNearPoint(1080, 4320));
}

TEST_F(Adaptation, WhatCannotBeSetUpSaysSoOnce) {
    Make<UIScaler>();
    // Without a parent there is no size to find, so the wait ends at its limit of half a second
    // and logs an error.
    Await(Make<UIBackground>()->GetSetupSize(0.5f));
    EXPECT_NEAR(Time::Now(), 0.5, 0.05);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CanvasScaler"), testing::HasSubstr("parent")));
}

// In content the missing component is refused while loading; the test above, which adds the scaler
// from code, gets a logged error.
TEST_F(Adaptation, AScalerInContentNeedsACanvasScaler) {
    EXPECT_THAT([&] { Spawn(R"({"components": {"Canvas": {}, "UIScaler": {}}})"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("UIScaler.CanvasScaler")));
}

TEST_F(Adaptation, PresetsAndOffsets) {
    RectTransform& rect = *Make<RectTransform>();
    SetAnchor(rect, AnchorPresets::TopRight, 3, 4);
    EXPECT_EQ(rect.GetAnchors(), (Anchors{{1, 1}, {1, 1}}));
    EXPECT_THAT(rect.AnchoredPosition(), IsNearPoint(3, 4));
    SetAnchor(rect, AnchorPresets::HorStretchTop);
    EXPECT_EQ(rect.GetAnchors(), (Anchors{{0, 1}, {1, 1}}));
    SetPivot(rect, PivotPresets::BottomCenter);
    // A value that is no preset leaves the pivot as it was.
    SetPivot(rect, static_cast<PivotPresets>(9));
    EXPECT_THAT(rect.Pivot(), IsNearPoint(0.5f, 0));
    // The order is left, right, top, bottom. Right and top are distances inwards, so they are
    // stored negated: the maximum is (-2, -3) until the next line makes the top 30.
    SetOffset(rect, 1, 2, 3, 4);
    SetOffsetTop(rect, 30);
    EXPECT_THAT(rect.OffsetMin(), IsNearPoint(1, 4));
    EXPECT_THAT(rect.OffsetMax(), IsNearPoint(-2, -30));
}

}  // namespace
