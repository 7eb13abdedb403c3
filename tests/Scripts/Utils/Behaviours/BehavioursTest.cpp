/*
 * Runs the kit's timed and per-frame behaviours under a controlled clock: pooled and fading
 * objects, a spinner, the main-thread queue, the frame counter and the screenshots. Each is
 * spawned or made in a small runtime, frames are stepped by hand, and the test reads the state
 * left on the object, the display or the disk.
 */
#include <thread>

#include "Platform/Host/OffscreenHost.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Storage/Files.h"
#include "Scripts/Utils/Behaviours/AutoBehaviours.h"
#include "Scripts/Utils/Behaviours/ExecuteOnMainThread.h"
#include "Scripts/Utils/Behaviours/FPS_Counter.h"
#include "Scripts/Utils/Device/Screenshots.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/ObjectPools/XqPool.h"

using namespace Games::Scripts::Utils;

namespace {

using KitBehaviours = KitTest;

TEST_F(KitBehaviours, APooledObjectReturnsItselfInUnscaledTimeEachTimeItIsSpawned) {
    // With game time stopped, only unscaled time can use up the one second: still shown at 0.9,
    // gone at 1.1.
    runtime->clock.scale = 0;
    AddFile("Spark.prefab.json", R"({"components": {"AutoDisableObject": {"showTime": 1}}})");
    const auto source = Assets::LoadNow<const Template>("Spark.prefab");
    const auto parent = Spawn("{}");
    const auto spark = ObjectPools::XqPool::Spawn(source, parent);
    for (int round = 0; round < 2; ++round) {
        RunFor(0.9f);
        EXPECT_TRUE(spark->IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(spark->IsActive());
        EXPECT_EQ(spark->Parent()->Name(), "Spark_Pool");
        // The same object comes back out of the pool, and its second must start afresh for the
        // next round.
        EXPECT_EQ(ObjectPools::XqPool::Spawn(source, parent), spark);
    }
}

TEST_F(KitBehaviours, FadesStartOverWhenShownAgainAndEndHidden) {
    const std::pair<std::string, float> fades[] = {
        {R"("AutoDisableObjectWithFade": {"showTime": 1})", 1},
        {R"("AutoDisableWithEffect": {"showTime": 1, "canvasGroup": ".", "useFade": true})", 1.5f},
        {R"("AutoDisableWithEffect": {"showTime": 1, "canvasGroup": ".", "effect": "."})", 1.5f},
    };
    for (const auto& [component, seconds] : fades) {
        SCOPED_TRACE(component);
        const auto object = Spawn(R"({"components": {"CanvasGroup": {}, "Image": {}, )" + component + "}}");
        // One measure for both kinds of fade: it falls from 1 to 0 whether alpha drops to 0 or
        // fadeAmount climbs to 1.
        const auto visibility = [&] {
            return object->GetComponent<CanvasGroup>()->alpha -
                   Clamp01(object->GetComponent<Image>()->material.fadeAmount);
        };
        RunFor(seconds - 0.1f);
        EXPECT_LT(visibility(), 0.9f);
        // Switched off and on in mid-fade, so both the look and the full waiting time must start
        // over.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(visibility(), 1);
        RunFor(seconds - 0.1f);
        EXPECT_TRUE(object->IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(object->IsActive());
        EXPECT_EQ(visibility(), 0);
    }
}

TEST_F(KitBehaviours, ASpinnerTurnsClockwiseUntilDisabled) {
    runtime->clock.scale = 0;
    const auto wheel = Spawn(R"({"components": {"SceneKeeper": {},
        "AutoRotateObject": {"rotateTime": 2, "rotateTrns": ".", "isIgnoreTimeScale": true}}})");
    World::Get().UnloadScenes();
    RunFor(2.5f);
    wheel->SetActive(false);
    RunFor(0.5f);
    // 2.5 seconds at 2 per turn are 450 degrees clockwise, which reads as 270. The tolerance of 4
    // covers one frame, which turns 3 degrees.
    EXPECT_NEAR(wheel->Angle(), 270, 4);
}

TEST_F(KitBehaviours, WorkFromSeveralThreadsRunsOnTheMainOneInOrder) {
    constexpr int each = 5'000;
    ActionQueue& queue = ExecuteOnMainThread::RunOnMainThread;
    Make<ExecuteOnMainThread>();
    std::array<int, 4> done{};
    std::atomic<int> producing = done.size();
    std::vector<std::jthread> producers;
    for (int& count : done) {
        // The count rises only if item i finds it at i on the main thread, so a lost, misplaced or
        // misrouted item keeps it below 5000. The id in main is taken while the lambda is created,
        // on the test's thread and not on the producer's.
        producers.emplace_back([&, main = std::this_thread::get_id()] {
            for (int i = 0; i < each; ++i)
                queue.Enqueue([&count, main, i] { count += count == i && std::this_thread::get_id() == main; });
            --producing;
        });
    }
    while (producing > 0) Step();
    // Items queued after the last drain still need one more frame.
    Step();
    EXPECT_THAT(done, testing::Each(each));

    bool nestedRan = false;
    // Empty work is skipped without an error, work that throws is logged and does not stop the
    // rest, and work queued by other work runs in the same frame.
    queue.Enqueue(nullptr);
    queue.Enqueue([] { throw std::runtime_error("bad work"); });
    queue.Enqueue([&] { queue.Enqueue([&] { nestedRan = true; }); });
    Step();
    EXPECT_TRUE(nestedRan);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad work")));
}

TEST_F(KitBehaviours, TheFrameCounterSetsUpTheDisplayAndShowsOnlyWhenAsked) {
    runtime->display.targetFrameRate = 30;
    const auto counter = Make<FPS_Counter>();
    Step();
    EXPECT_EQ(runtime->display.targetFrameRate, 60);
    EXPECT_TRUE(runtime->display.neverSleep);
    EXPECT_THAT(DebugDraw::Get().Labels(), IsEmpty());

    counter->isShowFPS = true;
    RunFor(2);
    ASSERT_EQ(DebugDraw::Get().Labels().size(), 1u);
    EXPECT_EQ(DebugDraw::Get().Labels()[0].text, "16.7 ms (60 fps)");
    EXPECT_EQ(DebugDraw::Get().Labels()[0].fontSize, 57);
}

/// From the file's header, as "width x height, bits per channel, colour type" (2 is RGB).
std::string PngFormat(const std::filesystem::path& file) {
    const std::string bytes = FileSystem::Current().Read(file);
    if (!bytes.starts_with("\x89PNG")) return "no PNG";
    // Width and height take four bytes each, high byte first, and the lower two suffice up to
    // 65535. The cast matters: 180 in a signed char would be read as -76.
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    return fmt::format("{} x {}, {}, {}", at(18) * 256 + at(19), at(22) * 256 + at(23), at(24), at(25));
}

TEST_F(KitBehaviours, ScreenshotsArePngsOfTheRightSize) {
    const std::filesystem::path folder = dataFolder.Path() / "Screenshots";
    runtime->display.size = {90, 160};
    OffscreenHost host;
    const auto capture = Make<ScreenshotCapture>();
    capture->CaptureScreenshotNoUI();
    EXPECT_FALSE(exists(folder)) << "there is no camera";

    Spawn(R"({"components": {"Camera": {"main": true, "backgroundColor": "#ff0000"}}})");
    // On a display of 90 x 160 the files come out 2 and 24 times as large, while TakeScreenShot
    // keeps the display's size.
    capture->CaptureFullScreen();
    capture->CaptureScreenshotNoUI();
    EXPECT_EQ(PngFormat(folder / "Screenshot_2025-01-15_10-00-00.png"), "180 x 320, 8, 2");
    EXPECT_EQ(PngFormat(folder / "Screenshot_2160x3840_2025-01-15_10-00-00.png"), "2160 x 3840, 8, 2");
    EXPECT_EQ(Extension::GameUtils::TakeScreenShot().pixels, Bitmap(90, 160, {255, 0, 0, 255}).pixels);
}

}  // namespace
