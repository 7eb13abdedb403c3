/*
 * Judges the debug shapes by the line segments that reach the shared DebugDraw. A table pairs a
 * draw call with the box its segments should span in x and y; the loop draws, measures, then lets
 * the shape expire so that it cannot widen the next box.
 */
#include "common/Debug/DebugExtension.h"

#include "Platform/Render/DebugDraw.h"
#include "Platform/Render/TrailRenderer.h"
#include "Support/RuntimeTest.h"

using namespace Pellorin::Utilities::DebugExtensions::DebugExtension;
using DebugExtensionTest = RuntimeTest;

TEST_F(DebugExtensionTest, ShapesFillTheirBoxesAndGoWhenTheirTimeIsUp) {
    const Color red = Colors::Red;
    const auto turned = Spawn(R"({"position": [5, 0], "rotation": 90})");
    // The cube's centre (1, 0) turns by 90 degrees to (0, 1) and lands at (5, 1), and its 2 by 4
    // sides swap: x 3 to 7, y 0 to 2. The cone's slant is 2 long, so it reaches 2 cos 30° = 1.732
    // along x and 2 sin 30° = 1 to the side.
    const struct {
        std::function<void()> draw;
        Vec2 low, high;
    } cases[] = {
        {[&] { DebugPoint({1, 1, 0}, red, 2, 1); }, {0, 0}, {2, 2}},
        {[&] { DebugBounds({1, 0, 0}, {2, 4, 1}, red, 1); }, {0, -2}, {2, 2}},
        {[&] { DebugLocalCube(*turned, {2, 4, 1}, red, {1, 0, 0}, 1); }, {3, 0}, {7, 2}},
        {[&] { DebugWireSphere({0, 1, 0}, red, 2, 1); }, {-2, -1}, {2, 3}},
        {[&] { DebugCylinder({0, 0, 0}, {3, 0, 0}, red, 1, 1); }, {0, -1}, {3, 1}},
        {[&] { DebugCone({0, 0, 0}, {2, 0, 0}, red, 30, 1); }, {0, -1}, {1.732, 1}},
        {[&] { DebugCapsule({0, 0, 0}, {0, 5, 0}, red, 1, 1); }, {-1, 0}, {1, 5}},
    };
    DebugDraw::Get().showGizmos = true;
    for (const auto& [draw, low, high] : cases) {
        draw();
        RunFor(0.9f);
        // Both start beyond the expected boxes, so a shape that drew nothing leaves 99 and -99 and
        // fails.
        Vec2 least(99), most(-99);
        for (const DebugDraw::Segment& segment : DebugDraw::Get().Segments()) {
            least = glm::min(least, Vec2(glm::min(segment.from, segment.to)));
            most = glm::max(most, Vec2(glm::max(segment.from, segment.to)));
        }
        EXPECT_THAT(least, IsNearPoint(low.x, low.y));
        EXPECT_THAT(most, IsNearPoint(high.x, high.y));
        RunFor(0.2f);
        EXPECT_TRUE(DebugDraw::Get().Segments().empty());
    }
}

TEST_F(DebugExtensionTest, ListsWhatTheEngineKnowsOfAClass) {
    EXPECT_THAT(MethodsOfObject(*Make<TrailRenderer>()), testing::StartsWith("LateUpdate\nsortingOrder\n"));
}
