/*
 * Tries the scene helpers on small trees built from JSON: turning, layers, bones, rectangles,
 * icons and child lists. Each test changes objects through a helper and compares their transforms,
 * components or children. Expected rectangles are given as lowest corner and size.
 */
#include "Scripts/Utils/Extension/Interface.h"
#include "Scripts/Utils/Extension/SceneObjects.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/ObjectPools/XqPool.h"

using namespace Games::Scripts::Utils;
using namespace Extension::GameExtension;

namespace {

using KitScene = KitTest;

TEST_F(KitScene, TurnsAboutTheVerticalAxisOnly) {
    const auto turret = Spawn("{}"), target = Spawn(R"({"position": [4, 3]})");
    Step();
    // The target lies towards +x, a quarter turn away. 30 times the frame's 1/60 second covers
    // half of that, 45 degrees, while 1000 stops at the whole 90. Its greater height must not tilt
    // the turret.
    RotateTarget(turret, target, 30);
    EXPECT_NEAR(turret->EulerAngles().y, 45, 0.01);
    EXPECT_THAT(turret->Up(), IsNearPoint(0, 1));
    RotateTarget(turret, target, 1000);
    EXPECT_NEAR(turret->EulerAngles().y, 90, 0.01);

    Reset(turret, target);
    // The point lands one unit from the target's (4, 3), so turret now sits there with its own
    // turn undone.
    EXPECT_THAT(turret->TransformPoint({1, 0, 0}), IsNearPoint(5, 3));
    SetTransformLayer(target, 4, true);
    SetTransformLayer(target, 2, false);
    // The first call reached turret as a child of target; the second changed target alone.
    EXPECT_THAT((std::array{target->Layer(), turret->Layer()}), ElementsAre(2, 4));
    EXPECT_THROW(SetTransformLayer(target, 32, false), std::out_of_range);
}

TEST_F(KitScene, ANewMeshIsMovedByTheFirstNamesakesOfItsBones) {
    const auto body = Spawn(R"({"components": {"SkinnedMesh": {"mesh": "coat"}},
        "children": {"Hip": {"active": false, "children": {"Arm": {}}}, "Arm": {}}})");
    const auto armour = Spawn(R"({"components": {"SkinnedMesh": {"mesh": "armour", "bones": ["Arm", "Tail", "Hip"]}},
        "children": {"Hip": {}, "Arm": {}, "Tail": {}}})");
    const auto skin = Cast<Extension::SkinnedMesh>(body->GetComponent<Component>());
    UpdateMeshRenderer(*skin, *armour->GetComponent<Extension::SkinnedMesh>());
    EXPECT_EQ(skin->mesh, "armour");
    // The list keeps the armour's bone order. The Arm under Hip is found before the outer one
    // although Hip is inactive, and Tail, unknown to the body, leaves a null.
    EXPECT_EQ(skin->bones, (std::vector<Ref<Transform>>{body->Find("Hip/Arm"), nullptr, body->Find("Hip")}));
}

TEST_F(KitScene, RectanglesChangeOneEdgeOrCoordinateAtATime) {
    const auto panel = Spawn(R"({"components": {"RectTransform": {"size": [100, 50]}},
        "children": {"Bar": {"components": {"RectTransform": {"margins": 5}}}}})");
    const auto bar = panel->Find("Bar")->GetComponent<RectTransform>();
    SetLeft(bar, 10);
    SetRight(bar, 30);
    // The panel spans -50 to 50, so 10 from the left and 30 from the right give -40 to 20, a width
    // of 60.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-40, -20}, {60, 40}}));
    ChangeAnchorY(bar, 7);
    ChangeSizeY(bar, 0);
    // A size of 0 means as high as the panel, 50, and the shift of 7 moves the lower edge from -25
    // to -18.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-40, -18}, {60, 50}}));
    ChangeAnchorX(bar, 0);
    ChangeSizeX(bar, 0);
    EXPECT_EQ(bar->WorldRect(), (Rect{{-50, -18}, {100, 50}}));
}

TEST_F(KitScene, AnIconFitsItsViewAndAButtonPopsUp) {
    AddFile("Wide.svg", R"(<svg width="200" height="100" viewBox="0 0 200 100"></svg>)");
    const auto icon = Spawn(R"({"active": false, "components": {"Image": {}, "Button": {}}})");
    SetScaleByViewSize(icon->GetComponent<Image>(), Assets::LoadNow<Sprite>("Wide.svg"), 50);
    EXPECT_TRUE(icon->IsActive());
    EXPECT_THAT(icon->GetComponent<RectTransform>()->WorldRect().size, IsNearPoint(50, 25));

    ShowButton(icon->GetComponent<Button>());
    EXPECT_EQ(icon->LocalScale().x, 0);
    RunFor(0.2f);
    EXPECT_NEAR(icon->LocalScale().x, 1.15, 0.01);
    RunFor(0.1f);
    EXPECT_EQ(icon->LocalScale().x, 1);
}

TEST_F(KitScene, ChildrenAreReusedBeforeNewOnesAreMade) {
    AddFile("Row.prefab.json", "{}");
    const auto row = Assets::LoadNow<const Template>("Row.prefab");
    const auto list = Make<RectTransform>();
    const auto shown = [&] {
        std::string flags;
        for (const SceneObject& child : list->GetTransform().Children()) flags += child.IsActive() ? '1' : '0';
        return flags;
    };
    const auto pooled = ObjectPools::XqPool::Spawn(row, list->GetTransform());
    DetachAndReSpawnChild(list, *row, 3);
    EXPECT_EQ(shown(), "111");
    DetachAndReSpawnChild(list, *row, 2);
    EXPECT_EQ(shown(), "110");
    DeSpawnAllChild(list);
    // Children made for the list stay in it, hidden, for the next use; the pooled one goes back to
    // its pool, so two of three remain.
    EXPECT_EQ(shown(), "00");
    EXPECT_EQ(pooled->Parent()->Name(), "Row_Pool");
}

}  // namespace
