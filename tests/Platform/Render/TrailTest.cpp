/*
 * Moves a trail one unit per frame for longer than it may remember, and reads from its bounds how
 * many marks it kept.
 */
#include "Platform/Render/TrailRenderer.h"

#include "Support/RuntimeTest.h"

using namespace Platform;

namespace {

using TrailTest = RuntimeTest;

TEST_F(TrailTest, ATrailThatNeverFadesKeepsOnlyItsNewestMarks) {
    // Otherwise each frame would cost more than the last, without end.
    const auto trail = Make<TrailRenderer>();
    trail->time = 1e30f;
    trail->minVertexDistance = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        trail->GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
        Step();
    }
    const Rect bounds = trail->Bounds();
    // About 2000 marks remain, from x = 999 to 2999.
    EXPECT_NEAR(bounds.Max().x, 2999, 1);
    EXPECT_NEAR(bounds.size.x, 2000, 2);
}

}  // namespace
