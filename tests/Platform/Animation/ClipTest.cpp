#include "Platform/Animation/ClipPlayer.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

namespace {

struct Lamp : Component, IAnimatable {
    bool SetAnimatedProperty(std::string_view name, float value) override {
        if (name == "glow") glow = value;
        return HasAnimatedProperty(name);
    }
    bool HasAnimatedProperty(std::string_view name) const override { return name == "glow"; }
    float glow = -1;
};

class ClipTest : public RuntimeTest {
protected:
    void SetUp() override {
        TypeRegistry::Get().Add<Lamp>();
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
    EXPECT_EQ(lamp->glow, 0);
    runtime->Step(0.5f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(4, 2));
    EXPECT_THAT(card->LocalScale(), IsNearPoint(1, 1));
    EXPECT_NEAR(card->Angle(), 45, 1e-3);
    EXPECT_FALSE(card->IsActive());

    runtime->Step(9);
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(lamp->glow, 1);
    EXPECT_FALSE(player->IsPlaying());
    player->Sample("Show", 0.25f);
    Step();
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(2, 1));
}

TEST_F(ClipTest, ALoopingClipWrapsAtItsLength) {
    AddFile("Bob.clip.json", R"({"loop": true, "length": 2,
        "curves": [{"property": "position", "keys": [[0, 0, 0], [1, 0, 4]], "linear": true}]})");
    root = Spawn(R"({"components": {"ClipPlayer": {"clips": ["Bob.clip"], "playAutomatically": true}}})");
    runtime->Step(1.5f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(0, 4));
    runtime->Step(0.75f);
    EXPECT_THAT(root->LocalPosition(), IsNearPoint(0, 1));
}

TEST_F(ClipTest, WhatIsMissingIsNamedOnce) {
    EXPECT_THAT([&] { player->Play("Hide"); }, ThrowsMessage<ContentError>(HasSubstr("Hide")));
    RemoveComponent(lamp);
    Step();
    EXPECT_THAT([&] { player->Play("Show"); }, ThrowsMessage<ContentError>(HasSubstr("glow")));
    card->SetName("Other");
    EXPECT_THAT([&] { player->Play("Show"); }, ThrowsMessage<ContentError>(HasSubstr("Card")));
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

}  // namespace
