/*
 * Checks how world poses are derived from local ones through a tree, and back again when a parent
 * or a world position is set. Poses are compared within a tolerance, since the turns go through
 * floating-point sines and cosines.
 */
#include "Support/RuntimeTest.h"

using namespace Platform;

namespace {

using TransformTest = RuntimeTest;

// Each level scales, turns and then moves. Arm's (1, 0) doubles to (2, 0), turns by 90 degrees to
// (0, 2) and lands at (10, 2). Hand's (0, 1) becomes (-2, 0) from there, which is (8, 2), and the
// angles add up to 120.
TEST_F(TransformTest, AWorldPoseFollowsEveryChangeAboveIt) {
    const auto top = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2, "children": {
        "Arm": {"position": [1, 0], "children": {"Hand": {"position": [0, 1], "rotation": 30}}}}})");
    const auto hand = top->Find("Arm/Hand");
    EXPECT_THAT(hand->Position(), IsNearPoint(8, 2));
    EXPECT_NEAR(hand->Angle(), 120, 1e-3);

    top->Translate({0, 5, 0});
    EXPECT_THAT(hand->Position(), IsNearPoint(8, 7));
    top->SetAngle(0);
    EXPECT_THAT(top->Find("Arm")->Position(), IsNearPoint(12, 5));  // the hand is still stale at the next change
    // With top at (10, 5), Arm is now at (9, 5) and Hand at (9, 6). Mirroring one axis reverses
    // the sense of a turn, so 30 becomes -30, read as 330.
    top->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(hand->Position(), IsNearPoint(9, 6));
    EXPECT_NEAR(hand->Angle(), 330, 1e-3);
}

// The second scale is mirrored and uneven, the harder case for working out a local pose that keeps
// the world one.
TEST_F(TransformTest, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    for (const std::string scale : {"2", "[-2, 0.5]"}) {
        SCOPED_TRACE(scale);
        const auto parent = Spawn(R"({"position": [3, 4], "rotation": 70, "scale": )" + scale + "}");
        const auto child = Spawn(R"({"position": [1, 2], "rotation": 20, "scale": 3})");
        child->SetParent(parent);
        EXPECT_THAT(child->Position(), IsNearPoint(1, 2));
        EXPECT_THAT(child->Scale(), IsNearPoint(3, 3));
        EXPECT_NEAR(child->Angle(), 20, 1e-3);
        // The child is below the parent by now, so this would close a loop.
        EXPECT_THROW(parent->SetParent(child), std::logic_error);

        const Vec3 local = child->LocalPosition();
        // With false the local numbers stay and only their meaning changes: without a parent they
        // are the world position.
        child->SetParent(nullptr, false);
        EXPECT_THAT(child->Position(), IsNearPoint(local.x, local.y));
        EXPECT_EQ(parent->ChildCount(), 0);
    }
}

TEST_F(TransformTest, TurningTowardADirectionGivesItsAngle) {
    const auto object = SceneObject::Create();
    for (const float degrees : {0.f, 30.f, 90.f, 179.99f, 180.f, 180.01f, 270.f, 359.f}) {
        // The factor 7 shows that the direction need not have length 1.
        object->SetRotation(RotationToward(DirectionOf(degrees) * 7.f));
        EXPECT_NEAR(object->Angle(), degrees, 1e-3);
    }
}

// A scale of 0 cannot be divided out, so no local position puts the child at (9, 9). It must come
// out as zero and not as infinity or NaN, which would still be there once the scale is back at 1.
TEST_F(TransformTest, AParentScaledToNothingLeavesItsChildFinite) {
    const auto parent = Spawn(R"({"position": [3, 4], "scale": 0, "children": {"Child": {}}})");
    parent->Find("Child")->SetPosition({9, 9, 0});
    parent->SetLocalScale(1);
    EXPECT_THAT(parent->Find("Child")->Position(), IsNearPoint(3, 4));
}

}  // namespace
