/*
 * Runs SkeletonAnimation on a small test skeleton and compares the events it raises and the poses
 * of its bones. The fixture appends each event's name to one string, so a single comparison covers
 * both order and number. The tests begin with queues and event times, go on to handlers that
 * change the tracks they are called from, then to poses and fades, and end with refused content,
 * extreme speeds and the shipped skeletons.
 */
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Assets/Content.h"
#include "Platform/Scene/World.h"
#include "Support/RuntimeTest.h"
#include "Support/Watchdog.h"

using namespace Platform;
using testing::HasSubstr, testing::StartsWith, testing::ThrowsMessage;

namespace {

class SkeletonTest : public RuntimeTest {
protected:
    void SetUp() override {
        // Attack lists End before Hit although Hit is earlier, so events must be raised by time
        // and not as written. End lies exactly on the duration and must not be lost there.
        AddFile("Test.skeleton.json", R"({"picture": "Test.svg",
            "bones": [{"name": "body", "pivot": [50, 50]}, {"name": "arm", "parent": "body", "pivot": [60, 50]}],
            "animations": {
                "Move": {"duration": 1, "events": [{"time": 0, "name": "Step"}]},
                "Attack": {"duration": 0.5, "events": [{"time": 0.5, "name": "End"}, {"time": 0.25, "name": "Hit"}],
                           "bones": {"body": {"rotate": [[0, 0], [0.5, 90]], "alpha": [[0, 0.5]]},
                                     "arm": {"scale": [[0, 2, 2]], "alpha": [[0, 0.5]]}}},
                "Slide": {"duration": 1, "bones": {"body": {"move": [[0, 0, 0], [1, 16, 0]], "linear": true}}},
                "Glide": {"duration": 1, "bones": {"body": {"move": [[0, 0, 0], [1, 32, 0]]}}}}})");
        anim = NewSkeleton();
    }

    Ref<SkeletonAnimation> NewSkeleton() {
        const auto made = Make<SkeletonAnimation>();
        made->SetSkeleton(Assets::LoadNow<SkeletonData>("Test.skeleton"));
        made->Event.Connect(*made,
                            [this](const TrackEntry&, const SkeletonEvent& event) { events += event.name + ' '; });
        return made;
    }

    // The index follows the order of the bones in the file: 0 is body, 1 is arm.
    BonePose PoseOf(int bone) const {
        std::vector<BonePose> poses;
        anim->Pose(poses);
        return poses.at(bone);
    }

    Ref<SkeletonAnimation> anim;
    std::string events;
};

TEST_F(SkeletonTest, EventsAreTheSameAtAnyFrameRate) {
    // Move gives Step at 0 and Attack follows at 1. The second Attack waits 0.5 s beyond the first
    // one's end at 1.5, so it runs from 2 to 2.5, and Move then gives Step at 2.5 and 3.5. The
    // total of 4.25 s ends well before the next Step at 4.5, so rounding in the frame times cannot
    // change the result.
    for (int frames : {1, 2, 7, 17, 255, 4000}) {
        events.clear();
        anim->SetAnimation(0, "Move", true);
        anim->AddAnimation(0, "Attack", false);
        anim->AddAnimation(0, "Attack", false, 0.5f);
        anim->AddAnimation(0, "Move", true);
        for (int i = 0; i < frames; ++i) runtime->Step(4.25f / frames);
        EXPECT_EQ(events, "Step Hit End Hit End Step Step ") << frames << " frames";
    }
}

TEST_F(SkeletonTest, AFrameThatRunsThroughWholeLoopsPassesOverThemUpToTheChangeOfEntry) {
    // In one frame of 5.2 s, Move's loops from 1 s and from 2 s are passed over; the one in play at the change is not.
    for (const int frames : {1, 52}) {
        events.clear();
        anim->SetAnimation(0, "Move", true);
        // The delay counts from the end of Move's first loop, so Attack starts at 1 + 2.5 = 3.5 s.
        // In small frames Step comes at 0, 1, 2 and 3; in one large frame only at 0 and 3.
        anim->AddAnimation(0, "Attack", false, 2.5f);
        for (int i = 0; i < frames; ++i) runtime->Step(5.2f / frames);
        EXPECT_EQ(events, frames == 1 ? "Step Step Hit End " : "Step Step Step Step Hit End ") << frames << " frames";
    }
}

TEST_F(SkeletonTest, AQueuedEntryWaitsForThePresentLoopButNotForAFinishedEntry) {
    anim->SetAnimation(0, "Move", true);
    RunFor(2.5f);
    anim->AddAnimation(0, "Attack", false);
    // Move is now at 2.9 s, still inside the loop that ends at 3, so Attack has to wait.
    RunFor(0.4f);
    EXPECT_EQ(anim->Current(0)->Name(), "Move");
    runtime->Step(5);
    EXPECT_EQ(anim->Current(0)->Name(), "Attack");

    anim->AddAnimation(0, "Move", true);
    // Attack does not loop and has run out, so the new entry takes its place at once, without a
    // frame.
    EXPECT_EQ(anim->Current(0)->Name(), "Move");
    anim->AddAnimation(0, "Attack", false);
    // Replaces Move before a frame has run. Events are raised by frames, so Move's Step at 0 never
    // shows in the string.
    anim->SetAnimation(0, "Slide", false);
    runtime->Step(5);
    EXPECT_EQ(events, "Step Step Step Hit End ") << "setting an animation drops the queue";
    // A refused name must leave the entry in play as it was.
    EXPECT_THROW(anim->SetAnimation(0, "Dance", false), ContentError);
    EXPECT_EQ(anim->Current(0)->Name(), "Slide");
}

TEST_F(SkeletonTest, HandlersMayChangeTracksAndDestroyThings) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { anim->SetAnimation(3, "Slide", true); }, "Hit End Hit End "},
        {[&] { anim->SetAnimation(0, "Slide", true); }, "Hit "},
        {[&] { anim->AddAnimation(0, "Slide", true); }, "Hit End "},
        {[&] { anim->ClearTracks(); }, "Hit "},
        {[&] { anim->SetSkeleton(nullptr); }, "Hit "},
        {[&] { anim->SetEnabled(false); }, "Hit "},
        {[&] { World::Get().UnloadScenes(); }, ""},
    };
    for (const auto& [handler, expected] : cases) {
        // Removes the skeleton of the case before, which would otherwise go on adding to the
        // shared string.
        World::Get().UnloadScenes();
        events.clear();
        anim = NewSkeleton();
        // The entry's own listeners run before those of the animation, which record the name. So a
        // handler that clears the tracks still lets the present Hit be recorded, while one that
        // destroys the object loses it.
        anim->SetAnimation(0, "Attack", true).Event.Connect(*anim, [&](auto&, auto&) { handler(); });
        // Covers two loops of 0.5 s, with Hit at 0.25 and 0.75 and End at 0.5 and 1. The next Hit
        // would come at 1.25.
        RunFor(1.1f);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(SkeletonTest, AnEventAtTheStartMayRestartItsOwnAnimation) {
    anim->Event.Connect(*anim, [&](auto&, auto&) { anim->SetAnimation(0, "Move", true); });
    anim->SetAnimation(0, "Move", true);
    // Each restart puts a new Step at time 0. It has to wait for the next frame, or the first
    // frame would never end; three frames therefore give three.
    Step(3);
    EXPECT_EQ(events, "Step Step Step ");
}

TEST_F(SkeletonTest, ItTakesOrdersBeforeWakingAndRunsOnlyWhileActive) {
    const auto object = Spawn(R"({"active": false, "components":
        {"SkeletonAnimation": {"skeleton": "Test.skeleton", "animation": "Move", "timeScale": 0.5}}})");
    anim = object->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(anim->Current(0)->Name(), "Move");
    anim->ClearTracks();
    anim->SetAnimation(0, "Slide", false);
    // Only two of the four steps of 0.5 s count. At a time scale of 0.5 that is 0.5 s of Slide,
    // half of its 16 units.
    for (bool active : {false, true, false, true}) {
        object->SetActive(active);
        runtime->Step(0.5f);
    }
    EXPECT_THAT(PoseOf(0).transform.origin, IsNearPoint(8, 0));
}

TEST_F(SkeletonTest, BonesTurnClockwiseAboutTheirPivotsAndCarryTheirChildren) {
    anim->SetAnimation(0, "Attack", false);
    runtime->Step(3);
    // The arm doubles the distance from its pivot at 60, taking (65, 50) to (70, 50). The body
    // then turns that point by 90 degrees about (50, 50), to (50, 70).
    EXPECT_THAT(PoseOf(1).transform.Point({65, 50}), IsNearPoint(50, 70));
    // A child's alpha is multiplied by its parent's: 0.5 times 0.5.
    EXPECT_FLOAT_EQ(PoseOf(1).alpha, 0.25f);

    anim->SetAnimation(1, "Glide", true);
    runtime->Step(1.25f);
    // The second track adds its move to the first track's pose. Glide is 0.25 s into its loop, and
    // its curve is not linear: easing by 3t² - 2t³ gives 0.15625, and 32 times that is 5, where a
    // linear curve would give 8.
    EXPECT_THAT(PoseOf(1).transform.Point({65, 50}), IsNearPoint(55, 70));
}

TEST_F(SkeletonTest, ANewEntryFadesInFromTheOldPose) {
    anim->SetAnimation(0, "Slide", false);
    runtime->Step(2);
    anim->SetAnimation(0, "Move", true);
    // Move has no keys for the body, so the pose fades from Slide's end at 16 to rest. The first
    // value is read before any frame, the second after half the fade.
    for (float x : {16, 8, 0, 0}) {
        EXPECT_THAT(PoseOf(0).transform.origin, IsNearPoint(x, 0));
        runtime->Step(SkeletonTrack::CrossFadeTime / 2);
    }
}

TEST_F(SkeletonTest, BadContentIsNamedByFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("duration": 0)", "duration"},
        {R"("duration": 1, "events": [{"time": 2, "name": "Late"}])", "events[0].time"},
        {R"("duration": 1, "bones": {"tail": {}})", "bones.tail"},
        {R"("duration": 1, "bones": {"body": {"rotation": [[0, 0]]}})", "bones.body.rotation"},
        {R"("duration": 1, "bones": {"body": {"move": [[0, 1]]}})", "bones.body.move[0]"},
        {R"("duration": 1, "bones": {"body": {"alpha": [[1, 0], [0, 1]]}})", "bones.body.alpha[1]"},
    };
    const auto load = [] { Assets::LoadNow<SkeletonData>("Bad.skeleton"); };
    for (const auto& [animation, field] : cases) {
        // The same file is written anew for each case, so a failed load must not be kept, or the
        // next case would get the old message.
        AddFile("Bad.skeleton.json",
                R"({"picture": "", "bones": [{"name": "body", "pivot": [0, 0]}], "animations": {"A": {)" + animation +
                    "}}}");
        // The colon after the field fixes where the path ends, so a message that names something
        // deeper does not pass.
        EXPECT_THAT(load, ThrowsMessage<ContentError>(StartsWith("Bad.skeleton.json: animations.A." + field + ":")));
    }
    AddFile("Bad.skeleton.json", R"({"picture": "", "bones": [{"name": "a", "parent": "a", "pivot": [0, 0]}]})");
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("bones[0].parent")));
}

TEST_F(SkeletonTest, HoweverFastItRunsAFrameRaisesEachEventAtMostTwice) {
    // The loops that come round whole within one frame are passed over; at 1e30 and above, a double could not even
    // count them, nor tell one loop's end from its start.
    const std::string head =
        R"({"components": {"SkeletonAnimation": {"skeleton": "Test.skeleton", "animation": "Attack", "timeScale": )";
    AddFile("Back.prefab.json", head + "-1}}}");
    EXPECT_THAT([] { Assets::LoadNow<Template>("Back.prefab"); },
                ThrowsMessage<ContentError>(
                    HasSubstr("Back.prefab.json: components.SkeletonAnimation.timeScale: must not be negative")));
    for (const std::string scale : {"50", "1e9", "1e30", "3.4e38"}) {
        World::Get().UnloadScenes();
        anim = Spawn(head + scale + "}}}")->GetComponent<SkeletonAnimation>();
        int raised = 0, most = 0;
        anim->Event.Connect(*anim, [&](const TrackEntry&, const SkeletonEvent&) { ++raised; });
        // Guards against stepping through loops one by one: at 1e9, a frame of 1 s spans two
        // billion loops of Attack.
        WithinTenSeconds(scale, [&] {
            for (int frame = 0; frame < 30; ++frame) {
                runtime->Step(frame < 20 ? FrameTime : 1);
                // Takes the frame's count and resets it, so the maximum is per frame and not over
                // the whole run.
                most = std::max(most, std::exchange(raised, 0));
            }
        });
        EXPECT_GT(most, 0) << scale;
        // Attack has two events, and each may come twice in a frame: once for the loop that ends
        // and once for the one that begins.
        EXPECT_LE(most, 4) << scale;
    }
}

TEST_F(SkeletonTest, EveryShippedSkeletonLoadsAndHasItsPicture) {
    int count = 0;
    for (const std::string& file : Content::Get().List("Art")) {
        if (!file.ends_with(".skeleton.json")) continue;
        // Cuts only the last extension, because the address keeps .skeleton.
        const auto skeleton = Assets::LoadNow<SkeletonData>(file.substr(0, file.rfind('.')));
        EXPECT_TRUE(Content::Get().Exists(skeleton->picture)) << file;
        ++count;
    }
    // Without this, a folder in which no skeleton is found would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
