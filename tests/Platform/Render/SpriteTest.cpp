/*
 * Loads SVG pictures from text and checks what a sprite reads from them, which faults it refuses,
 * and that the pictures in the Art folder load. The camera tests at the end check conversion to
 * viewport coordinates and which camera counts as the main one.
 */
#include "Platform/Render/Sprite.h"

#include "Platform/Assets/Content.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;
using SpriteTest = RuntimeTest;

TEST_F(SpriteTest, ReadsSizePivotBorderAndTopLevelGroups) {
    // Traps for a careless reader: a group inside a comment, stroke-width ahead of width, single
    // quotes, and named groups that are not at the top level.
    AddFile("A.svg", R"(<?xml version="1.0"?><!-- <g id="comment"> -->
        <svg stroke-width="3" width="200" height='100' data-pivot="50 75" data-border="1 2 3 4">
        <g id="back"><g id="inner"><path d="M0 0"/></g></g><g><g id="nested"/></g><g id="front"/></svg>)");
    const auto sprite = Assets::LoadNow<Sprite>("A.svg");
    EXPECT_THAT(sprite->Groups(), testing::ElementsAre("back", "front"));
    EXPECT_THAT(sprite->GetBorder(), testing::FieldsAre(1, 2, 3, 4));

    const auto shown = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2,
                                 "components": {"SpriteRenderer": {"sprite": "A.svg#back"}}})");
    // At 100 pixels to a unit the picture is 2 by 1, and its pivot is 0.5 from the left and 0.25
    // from the bottom. Scaled by 2 it spans x -1 to 3 and y -0.5 to 1.5. The quarter turn makes
    // that x -1.5 to 0.5 and y -1 to 3, and the position adds 10 to x.
    const Rect bounds = shown->GetComponent<Renderer>()->Bounds();
    EXPECT_THAT(bounds.min, IsNearPoint(8.5f, -1));
    EXPECT_THAT(bounds.size, IsNearPoint(2, 4));
}

TEST_F(SpriteTest, BadPicturesAreRefusedWithFileAndReason) {
    const std::string root = R"(<svg width="1" height="1">)";
    const std::array<std::string, 3> cases[] = {
        {"", "just text", "root element"},
        {"", R"(<svg width="10"></svg>)", "width and a height"},
        {"", R"(<svg width="1" height="1" data-pivot="4"/>)", "data-pivot"},
        {"", root + "<g></svg>", "closes <g>"},
        {"", root + "<g>", "never closed"},
        {"", root + "<text>a</text></svg>", "<text>"},
        {"#arm", root + "</svg>", "no top-level group"},
    };
    for (const auto& [group, text, reason] : cases) {
        // The same name is written again in each round, so a refused picture must not be
        // remembered.
        AddFile("Bad.svg", text);
        EXPECT_THAT([&] { Assets::LoadNow<Sprite>("Bad.svg" + group); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.svg"), HasSubstr(reason))));
    }
}

TEST_F(SpriteTest, EveryShippedPictureLoads) {
    const std::vector<std::string> files = Content::Get().List("Art");
    // An empty list would let the loop pass without a check.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
        if (file.ends_with(".svg")) EXPECT_NO_THROW(Assets::LoadNow<Sprite>(file)) << file;
}

using CameraTest = RuntimeTest;

TEST_F(CameraTest, TheMainCameraConvertsBetweenWorldAndViewport) {
    runtime->display.size = {100, 200};
    // An active camera that is not marked as main must not be picked.
    Make<Camera>();
    EXPECT_FALSE(Camera::Main());
    const auto object =
        Spawn(R"({"position": [1, 2], "components": {"Camera": {"main": true, "orthographicSize": 4}}})");
    // The size is half the height, so the view is 8 high and, at 100:200, 4 wide. Around (1, 2)
    // its lower right corner is (3, -2).
    EXPECT_THAT(Camera::Main()->WorldToViewportPoint({3, -2, 0}), IsNearPoint(1, 0));
    object->SetAngle(90);
    // After a quarter turn the camera's up is the world's left, and 4 units that way is the middle
    // of the top edge.
    EXPECT_THAT(Camera::Main()->WorldToViewportPoint({-3, 2, 0}), IsNearPoint(0.5f, 1));
    object->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}
