/*
 * Follows the tutorial's two steps, the perk choice and the battle panel, through play, popups,
 * defeat and a restart. CurTut moves on by one as a step is finished, and a blocker keeps taps
 * from the controls around it. The tests hold that the blocker is lifted in the end and that play
 * does not resume while a step or a popup is still up.
 */
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/UI/BattleScreensTest.h"

namespace Qorbel::Lumvark::UI {
namespace {

using namespace testing;
using TutorialTest = BattleScreensTest;

TEST_F(TutorialTest, RunsOnceAndNeitherTheBackKeyNorASecondTapDisturbsIt) {
    const auto pressBackUntilTappable = [&](std::string_view control) {
        for (int frame = 0; frame < 240 && !Tappable(control); ++frame) Back();
        Back();
    };
    Open("Play", "PopupPerks");
    EXPECT_FALSE(Tappable("Perk0"));
    pressBackUntilTappable("Perk0");
    EXPECT_TRUE(Tutorial().IsShowing());
    EXPECT_TRUE(Tappable("Reroll"));

    DoubleTap("Perk0");
    EXPECT_EQ(Tutorial().CurTut(), 1);
    pressBackUntilTappable("TutorialClose");
    EXPECT_THAT(ChosenPerks(), SizeIs(1));
    // A direct call, to show that the open second step holds play back even then.
    GameManager::Instance().ResumeGame();
    EXPECT_FALSE(IsPlaying());

    DoubleTap("TutorialClose");
    EXPECT_EQ(Tutorial().CurTut(), 2);
    EXPECT_TRUE(IsPlaying());
    ASSERT_TRUE(CanTapWithin("Pause", 0.5f));
    // 600 frames match the longer leave of a step, so a blocker that came back late would be
    // caught.
    for (int frame = 0; frame < 600; ++frame, Step()) ASSERT_TRUE(Tappable("Pause")) << frame;

    DataPersistenceManager::Instance().SaveGame();
    Launch();
    Open("Play", "PopupPerks");
    Open("Perk0", "ScreenGame");
    RunFor(3);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(TutorialTest, AChoiceThatBringsNoSecondStepLeavesNoBlocker) {
    perks = "Id,Name,PerkTarget,Owner,MaxCount,Tier\nNO_WAGON,Rocket Wagon,CORE,CAR002,9,NO0";
    Launch();
    Open("Play", "PopupPerks");
    ASSERT_TRUE(CanTapWithin("Perk0", 2));
    Tap("Perk0");
    EXPECT_TRUE(CanTapWithin("Pause", 1));
}

TEST_F(TutorialTest, ClosingTheSecondStepDoesNotResumeBehindAPopup) {
    SkipTutorialTo(1);
    Open("Play", "PopupPerks");
    Open("Perk0", "ScreenGame");
    // Fills the bar, so a perk popup is due while the second step is still up. Closing the step
    // must leave play to that popup.
    GiveExp(4);
    ASSERT_TRUE(CanTapWithin("TutorialClose", 3));
    Tap("TutorialClose");
    EXPECT_FALSE(IsPlaying());
    ASSERT_TRUE(CanTapWithin("Perk0", 1));
    Open("Perk0", "ScreenGame");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(TutorialTest, AStepHiddenBeforeItsPanelCameUpStillTakesItsLeaveAndLiftsTheBlocker) {
    for (const int step : {TutorialController::PerkStep, TutorialController::BattleStep}) {
        SCOPED_TRACE(step);
        Tutorial().BlockTouch(true);  // as its callers do before they show it
        Tutorial().Hide(step);
        EXPECT_EQ(Tutorial().CurTut(), step + 1);
        RunFor(0.2f);
        EXPECT_FALSE(Tappable("Play"));
        // At 60 frames a second that wait is 10 seconds, which leaves one to spare.
        EXPECT_TRUE(CanTapWithin("Play", 11));  // the longer leave waits 600 frames
        EXPECT_FALSE(Tutorial().IsShowing());
    }
}

TEST_F(TutorialTest, AStepCutShortByTheLevelsEndGoesAwayAndStaysDue) {
    SkipTutorialTo(1);
    // The second pass also needs the step to be still due, since SkipTutorialTo ran only once.
    for (const float secondsIn : {0.5f, 2.f}) {
        Open("Play", "PopupPerks");
        Open("Perk0", "ScreenGame");
        RunFor(secondsIn);
        Level().OnLose();
        ASSERT_TRUE(CanTapWithin("Claim", 2));
        Open("Claim", "ScreenHome");
        RunFor(3);
        EXPECT_THAT(Texts(Tutorial().GetObject()), IsEmpty());
        EXPECT_EQ(Tutorial().CurTut(), 1);
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::UI
