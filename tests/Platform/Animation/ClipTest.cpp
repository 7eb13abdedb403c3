/*
 * Plays and samples animation clips on small spawned objects and compares positions, scales,
 * angles and component values with numbers worked out from the keys. Most tests share one fixture,
 * with a root that holds the player and a child Card that holds a Lamp, a component defined here
 * to receive a property of its own. The later tests check that a clip which does not fit its
 * object is refused when the object is spawned, with the clip and the missing part named.
 */
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

namespace {

struct Lamp : Component, IAnimatable {
    // Returns whether the name is known. A call without a value only asks, so it must leave the
    // field alone.
    bool AnimateProperty(std::string_view name, std::optional<float> value) override {
        if (name != "glow") return false;
        if (value) glow = *value;
        return true;
    }
    // Lies outside the clip's range of 0 to 1, so a glow that the clip has set to 0 differs from
    // one never touched.
    float glow = -1;
};

class ClipTest : public RuntimeTest {
protected:
    void SetUp() override {
        // Must come before the Spawn below, whose text names Lamp as a component.
        TypeRegistry::Get().Add<Lamp>();
        // The curve without a path drives the root itself; the others look for the child Card.
        AddFile("UI/Show.clip.json", R"({"curves": [
            {"property": "position", "keys": [[0, 0, 0], [1, 8, 4]], "linear": true},
            {"path": "Card", "property": "scale", "keys": [[0, 0, 1], [1, 2, 1]]},
            {"path": "Card", "property": "rotation", "keys": [[0, 0], [1, 90]]},
            {"path": "Card", "property": "active", "keys": [[0, 0], [0.75, 1]]},
            {"path": "Card", "property": "glow", "keys": [[0, 0], [1, 1]]}]})");
        root = Spawn(R"({"components": {"ClipPlayer": {"clips": ["UI/Show.clip"]}},
            "children": {"Card": {"components": {"Lamp": {}}}}})");
        player = root->GetComponent<ClipPlayer>();
        card = root->Find("Card");
        lamp = card->GetComponent<Lamp>();
    }

    Ref<SceneObject> root, card;
    Ref<ClipPlayer> player;
    Ref<Lamp> lamp;
};

TEST_F(ClipTest, PlaysFromItsFirstFrameToItsLast) {
    player->Play("Show");
    // Play applies the first frame at once, before any step of the runtime.
    EXPECT_EQ(lamp->glow, 0);
    // Halfway, position is (4, 2), the x scale is 1 between 0 and 2, and the angle is 45. Card is
    // still inactive, because its key for 1 comes at 0.75.
    runtime->Step(0.5f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(4, 2));
    EXPECT_THAT(card->LocalScale(), IsNearPoint(1, 1));
    EXPECT_NEAR(card->Angle(), 45, 1e-3);
    EXPECT_FALSE(card->IsActive());

    // A step far beyond the clip's length of 1 must land on the last keys and end the play.
    runtime->Step(9);
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(lamp->glow, 1);
    EXPECT_FALSE(player->IsPlaying());
    // A quarter of the way to (8, 4) is (2, 1). The step that follows shows that a sampled pose
    // stays when nothing plays.
    player->Sample("Show", 0.25f);
    Step();
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(2, 1));
}

TEST_F(ClipTest, ALoopingClipWrapsAtItsLength) {
    AddFile("Bob.clip.json", R"({"loop": true, "length": 2,
        "curves": [{"property": "position", "keys": [[0, 0, 0], [1, 0, 4]], "linear": true}]})");
    root = Spawn(R"({"components": {"ClipPlayer": {"clips": ["Bob.clip"], "playAutomatically": true}}})");
    // The last key is at 1 but the length is 2, so the position holds at (0, 4) until the loop
    // ends. The next step reaches 2.25, which wraps to 0.25 and gives a y of 1.
    runtime->Step(1.5f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(0, 4));
    runtime->Step(0.75f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(0, 1));
}

TEST_F(ClipTest, WhatIsMissingIsNamedOnce) {
    EXPECT_THAT([&] { player->Play("Hide"); }, ThrowsMessage<ContentError>(HasSubstr("Hide")));
    // The clip fitted when the object was spawned, so taking the Lamp away afterwards leaves it to
    // Play to find the gap.
    RemoveComponent(lamp);
    Step();
    EXPECT_THAT([&] { player->Play("Show"); }, ThrowsMessage<ContentError>(HasSubstr("glow")));
    card->SetName("Other");
    EXPECT_THAT([&] { player->Play("Show"); }, ThrowsMessage<ContentError>(HasSubstr("Card")));
    // After the refused calls a further frame must pass without an exception.
    Step();
}

TEST_F(ClipTest, AClipThatDoesNotFitItsObjectIsRefusedWithTheTemplate) {
    for (const auto& [children, missing] :
         {std::pair(R"({"Card": {}})", "no property \"glow\""),
          std::pair(R"({"Lamp": {"components": {"Lamp": {}}}})", "no child \"Card\"")}) {
        const std::string text =
            R"({"components": {"ClipPlayer": {"clips": ["UI/Show.clip"]}}, "children": )" + std::string(children) + "}";
        EXPECT_THAT([&] { Spawn(text); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("ClipPlayer.clips"), HasSubstr("UI/Show.clip"), HasSubstr(missing))));
    }
}

TEST_F(ClipTest, EachUIPropertyIsDrivenOnItsComponentAndNoOtherNameIsTakenForOne) {
    AddFile("UI/Bar.clip.json", R"({"curves": [
        {"property": "anchoredX", "keys": [[0, 0], [1, 10]]}, {"property": "anchoredY", "keys": [[0, 0], [1, 20]]},
        {"property": "width", "keys": [[0, 0], [1, 30]]}, {"property": "height", "keys": [[0, 0], [1, 40]]},
        {"property": "alpha", "keys": [[0, 1], [1, 0.25]]}, {"property": "fillAmount", "keys": [[0, 0], [1, 0.5]]},
        {"property": "_FadeAmount", "keys": [[0, 0], [1, 0.75]]},
        {"path": "Group", "property": "alpha", "keys": [[0, 1], [1, 0.5]]}]})");
    const auto bar =
        Spawn(R"({"components": {"RectTransform": {}, "Image": {}, "ClipPlayer": {"clips": ["UI/Bar.clip"]}},
        "children": {"Group": {"components": {"CanvasGroup": {}}}}})");
    // Each curve has its last key at 1, so this one sample gives the end values, with no frame
    // run.
    bar->GetComponent<ClipPlayer>()->Sample("Bar", 1);
    const Ref<Image> image = bar->GetComponent<Image>();
    EXPECT_THAT(RectTransform::Of(*bar).AnchoredPosition(), IsNearPoint(10, 20));
    EXPECT_THAT(RectTransform::Of(*bar).SizeDelta(), IsNearPoint(30, 40));
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(image->material.fadeAmount, 0.75f);
    // The name alpha means the colour's alpha on the object with an Image, and the group's own
    // alpha on the object with a CanvasGroup.
    EXPECT_FLOAT_EQ(bar->Find("Group")->GetComponent<CanvasGroup>()->alpha, 0.5f);

    // A number the shader does not have is no property, so the clip is refused with its template, not while it plays.
    for (const std::string name : {"_Glow", "fillamount", "anchored", "colour"}) {
        // The names come near to real ones: fillamount differs from fillAmount only in case, and
        // anchored is the beginning of anchoredX. A looser match would let them through.
        const std::string clip = "UI/" + name + ".clip";
        AddFile(clip + ".json", fmt::format(R"({{"curves": [{{"property": "{}", "keys": [[0, 0]]}}]}})", name));
        EXPECT_THAT(
            [&] {
                Spawn(fmt::format(R"({{"components": {{"Image": {{}}, "ClipPlayer": {{"clips": ["{}"]}}}}}})", clip));
            },
            ThrowsMessage<ContentError>(AllOf(HasSubstr(clip), HasSubstr("no property \"" + name))));
    }
}

}  // namespace
