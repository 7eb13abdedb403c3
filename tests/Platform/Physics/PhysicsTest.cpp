/*
 * Pins down query results that can be worked out by hand: their order, the contact points, how
 * colliders follow the scene tree, and what odd numbers do. CircleAt places circles of the default
 * radius 0.5, and Around returns the colliders an overlap finds, cut to the room it was given.
 */
#include "Platform/Physics/Physics.h"

#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::SizeIs;

namespace {

class PhysicsTest : public RuntimeTest {
protected:
    static Ref<Collider> CircleAt(float x, float y) {
        const auto circle = Make<CircleCollider>();
        circle->GetTransform().SetPosition({x, y, 0});
        return circle;
    }

    static std::vector<Ref<Collider>> Around(Vec2 center, float radius, size_t room = 50) {
        std::vector<Ref<Collider>> found(room);
        found.resize(Physics::OverlapCircle(center, radius, found, 1));
        return found;
    }
};

TEST_F(PhysicsTest, TiesGoInCreationOrderAndAFullBufferKeepsTheNearest) {
    const auto far = CircleAt(3, 0), first = CircleAt(0, 2), second = CircleAt(-2, 0), near = CircleAt(1, 0);
    // Switching a collider off and on must not cost it its place among equals: first and second
    // are both 2 away.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_THAT(Around({0, 0}, 5), ElementsAre(near, first, second, far));
    EXPECT_THAT(Around({0, 0}, 5, 2), ElementsAre(near, first));
    EXPECT_THAT(Around({0, 0}, 5, 0), IsEmpty());
    // The radii add up to 0.5 + 0.5 = 1, exactly the distance to near.
    EXPECT_THAT(Around({0, 0}, 0.5f), ElementsAre(near)) << "touching counts";
}

TEST_F(PhysicsTest, ACastWithoutADirectionGivesTheNearestPointsOfWhatItOverlaps) {
    const auto far = CircleAt(0, 2), near = CircleAt(-1, 0);
    std::array<CastHit, 4> hits;
    ASSERT_EQ(Physics::CircleCast({0, 0}, 3, {0, 0}, 10, hits, 1), 2);
    EXPECT_THAT(hits[0], FieldsAre(near, IsNearPoint(-0.5f, 0), 0));
    EXPECT_THAT(hits[1], FieldsAre(far, IsNearPoint(0, 1.5f), 0));
}

TEST_F(PhysicsTest, AColliderFollowsItsParentAndGoesWithIt) {
    const auto parent =
        Spawn(R"({"children": {"Body": {"components": {"CircleCollider": {"radius": 0.1, "offset": [1, 0]}}}}})");
    EXPECT_THAT(Around({1, 0}, 0), SizeIs(1));
    // The offset (1, 0) turns to (0, 1) and triples, so the circle lands at (10, 3) with radius
    // 0.3. The probe at (10.25, 3) is inside by 0.05, and outside once the radius is 0.05 * 3 =
    // 0.15.
    parent->SetPosition({10, 0, 0});
    parent->SetAngle(90);
    parent->SetLocalScale(3);
    EXPECT_THAT(Around({1, 0}, 0), IsEmpty());
    EXPECT_THAT(Around({10.25f, 3}, 0), SizeIs(1));
    parent->GetComponentInChildren<CircleCollider>()->SetRadius(0.05f);
    EXPECT_THAT(Around({10.25f, 3}, 0), IsEmpty());

    parent->SetActive(false);
    EXPECT_THAT(Around({10, 3}, 1), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(Around({10, 3}, 1), SizeIs(1));
    // Moving the object just before its destruction must not bring its collider back.
    parent->Translate({0.1f, 0, 0});
    Destroy(parent);
    Step();
    EXPECT_THAT(Around({10, 3}, 1), IsEmpty());
}

TEST_F(PhysicsTest, WildNumbersAreHarmless) {
    for (int i = 0; i < 30; ++i) CircleAt(i * 2.f, 50);
    const auto home = CircleAt(0, 0), remote = CircleAt(1e12f, -1e12f), lost = CircleAt(NAN, 0);
    CircleAt(INFINITY, -INFINITY);

    EXPECT_THAT(Around({0, 0}, 1), ElementsAre(home));
    EXPECT_THAT(Around({1e12f, -1e12f}, 1), ElementsAre(remote));
    // The thirty in the row, home and remote. Positions that are not finite are not found even by
    // an endless radius.
    EXPECT_THAT(Around({0, 0}, INFINITY), SizeIs(32));
    EXPECT_THAT(Around({NAN, 0}, 1), IsEmpty());
    EXPECT_THAT(Around({INFINITY, 0}, 1), IsEmpty());
    EXPECT_THAT(Around({0, 0}, NAN), IsEmpty());

    std::array<CastHit, 2> hits;
    // A direction that is not a number acts like none, which leaves the overlap with home.
    EXPECT_EQ(Physics::CircleCast({0, 0}, 1, {NAN, INFINITY}, 1, hits, 1), 1);
    ASSERT_EQ(Physics::CircleCast({-9, 0}, 1, {1, 0}, INFINITY, hits, 1), 1);
    // The centres start 9 apart and touch at 1 + 0.5, after 7.5.
    EXPECT_FLOAT_EQ(hits[0].distance, 7.5f);

    // A collider lost to NaN returns as soon as its position is finite.
    lost->GetTransform().SetPosition({1, 0, 0});
    EXPECT_THAT(Around({0, 0}, 1), ElementsAre(home, lost));
}

}  // namespace
