/*
 * Measures the scale of a button and of a badge on the home screen while their animations run,
 * restart and stop.
 */
#include "Scripts/UI/ScreensTest.h"

namespace {

using Widgets = ScreensTest;

float ScaleOf(const SceneObject& object) { return object.LocalScale().x; }

TEST_F(Widgets, APressedButtonSwellsAndSettlesHoweverFastItIsPressed) {
    const SceneObject& next = Part("ScreenHome", "Stage/Next");
    // Each press comes before the button has settled from the last; the scale must still return to
    // 1 and not add up.
    for (int press = 0; press < 3; ++press) {
        Tap("Next");
        Step(2);
        EXPECT_GT(ScaleOf(next), 1);
    }
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(next), 1);
}

TEST_F(Widgets, ABadgePulsesOnlyWhileItIsShown) {
    SceneObject& badge = Part("ScreenHome", "BottomBar/TabCards/Badge");
    badge.SetActive(true);
    RunFor(2);
    EXPECT_GT(ScaleOf(badge), 1.15f);
    badge.SetActive(false);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(ScaleOf(badge), 1);
}

}  // namespace
