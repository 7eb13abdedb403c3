/*
 * Plays the show and hide motions of a panel and compares its position, scale and state at chosen
 * moments. Each table row spawns its own canvas and panel, starts a motion, makes a single step of
 * the given length and reads the pose, so no row continues another's motion. Positions are in
 * canvas units.
 */
#include "Platform/UI/RectTransform.h"
#include "Plugins/Types.h"
#include "Plugins/YwSystem/YwMotion.h"
#include "Support/RuntimeTest.h"

namespace {

using Transitions = RuntimeTest;

TEST_F(Transitions, RunInRealTimeAndCrossTheWholeOfAnyWindow) {
    using enum AnimType;
    // The plugin's types have to be known before Spawn meets their names in the JSON.
    RegisterPluginTypes(TypeRegistry::Get());
    // Scale goes from 0 to 1 in a straight line over 0.25 seconds, so the last row finds 0.5 at
    // 0.125.
    AddFile("Grow.clip.json",
            R"({"curves": [{"property": "scale", "keys": [[0, 0, 0], [0.25, 1, 1]], "linear": true}]})");
    // Half of 1080 by 1920 in pixels; the expected distances stay 1080 and 1920 because the canvas
    // is scaled.
    runtime->display.size = {540, 960};
    // With game time stopped, motions can get ahead only in real time.
    runtime->clock.scale = 0;

    const std::string across = R"("YwVelticHorizontalSlideAnimation": {})", pop = R"("YwVelticScaleAnimation": {})",
                      drop = R"("YwVelticVerticalSlideAnimation": {"m_Direction": "FROM_TOP"})";
    const struct {
        std::string motion;
        AnimType kind;
        float after;
        Vec2 position;
        float scale;
    } moments[] = {
        {across, SHOW, 0, {1080, 0}, 1},
        {across, SHOW, 0.25f, {0, 0}, 1},
        {across, SHOW_BACK, 0, {-540, 0}, 1},
        {across, HIDE, 0.125f, {540, 0}, 1},
        {drop, SHOW, 0, {0, 1920}, 1},
        {drop, HIDE_BACK, 0.125f, {0, 0}, 1},
        {pop, SHOW, 0, {0, 0}, 0},
        {pop, SHOW, 0.175f, {0, 0}, 1.15f},
        {pop, SHOW, 0.3f, {0, 0}, 1},
        {pop, HIDE, 0.075f, {0, 0}, 1.15f},
        {pop, HIDE, 0.25f, {0, 0}, 0},
        {R"("YwAnimation": {"m_ShowClip": "Grow.clip"})", SHOW, 0.125f, {0, 0}, 0.5f},
    };
    for (int row = 0; const auto& moment : moments) {
        SCOPED_TRACE(row++);
        const auto motion = Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}},
                                      "children": {"Panel": {"components": {)" +
                                  moment.motion + "}}}}")
                                ->GetComponentInChildren<YwMotion>();
        EXPECT_EQ(motion->Play(moment.kind), 0.25f);
        // A step of 0 is enough to put the panel in its starting pose.
        runtime->Step(moment.after);
        EXPECT_THAT(RectTransform::Of(motion->GetObject()).AnchoredPosition(),
                    IsNearPoint(moment.position.x, moment.position.y));
        EXPECT_NEAR(motion->GetTransform().LocalScale().x, moment.scale, 1e-4);
        // The motion counts as over at 0.25 exactly: at 0.175 a pop is still in SHOW, at 0.25 the
        // state is NO_ANIM.
        EXPECT_EQ(motion->State(), moment.after < 0.25f ? moment.kind : NO_ANIM);
    }
}

}  // namespace
