/*
 * Plays battles with taps, spawned bosses and posted events, then compares the visible labels, the
 * bars and the open popups with what the player should see. Much of it turns on when play is
 * halted and what may set it going again, as warnings, perk choices, pauses and results overlap in
 * several orders. Fixtures that need another level or other cards write their files in
 * StandInForTheBattle, which Launch runs before the game boots.
 */
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/BattleScreensTest.h"

namespace Qorbel::Lumvark::UI {
namespace {

using namespace testing;

class HudTest : public BattleScreensTest {
protected:
    // Texts skips labels that are not shown, so an exact match on this list also proves what the
    // HUD hides.
    static std::vector<std::string> Hud() { return Texts(Manager().ControllerOf("ScreenGame")->GetObject()); }
    static float FillOf(SceneObject& bar) { return bar.Find("Fill")->GetComponent<Image>()->FillAmount(); }
    static float ExpFill() { return FillOf(Part("ScreenGame", "Top/Bars/Experience")); }
};

// Three points fill 0.75 of the bar, so a level costs 4. The posted event then has to bring Max
// Level and a full bar, and a second battle must show none of this.
TEST_F(HudTest, FollowsExperienceAndWavesAndStartsAfreshEachLevel) {
    StartBattle();
    GiveExp(3);
    RunFor(0.2f);
    EXPECT_THAT(Hud(), ElementsAre("Wave 1/2", "Lv.1"));
    EXPECT_FLOAT_EQ(ExpFill(), 0.75f);

    EventDispatcher::Instance().Post(GameEvents::OnStartWave{2, 2});
    EventDispatcher::Instance().Post(GameEvents::OnPlayerTakeExp{1, 4, 3});
    RunFor(0.2f);
    EXPECT_THAT(Hud(), ElementsAre("Wave 2/2", "Max Level"));
    EXPECT_FLOAT_EQ(ExpFill(), 1);

    Open("Pause", "PopupPause");
    Open("Home", "ScreenHome");
    StartBattle();
    EXPECT_THAT(Hud(), ElementsAre("Wave 1/2", "Lv.1"));
    EXPECT_FLOAT_EQ(ExpFill(), 0);
}

TEST_F(HudTest, IsCoveredWhileThereIsNoLevelUnderIt) {
    const auto cover = [] {
        return Manager().ControllerOf("ScreenGame")->GetObject().Find("Canvas/Curtain")->GetComponent<Image>()->color.a;
    };
    StartBattle();
    EXPECT_EQ(cover(), 0);
    Level().OnLose();
    RunFor(0.5f);
    EXPECT_EQ(cover(), 0);
    // Losing alone leaves the level in view; the curtain closes within a frame of the cleaning
    // being started.
    GameManager::Instance().CleanGame().Forget();
    Step();
    EXPECT_EQ(cover(), 1);
}

TEST_F(HudTest, WarnsOfAWavesFirstBossAndKeepsABarForEach) {
    StartBattle();
    const auto first = SpawnBoss();
    // The warning holds play for 2.6 to 2.9 seconds. Tap throws if a button takes no press, so
    // Pause can still be pressed here but must open nothing.
    RunFor(2.6f);
    EXPECT_FALSE(IsPlaying());
    Tap("Pause");
    EXPECT_FALSE(Manager().HasPopUp());
    RunFor(0.25f);
    EXPECT_TRUE(IsPlaying());

    SpawnBoss();
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(Hud(), ElementsAre("Wave 1/2", "Brute", "Brute"));
    first->TakeDamage({.Damage = 150});
    Step();
    EXPECT_FLOAT_EQ(FillOf(*Part("ScreenGame", "Top/Bars/Bosses").ChildRefs()[0]), 0.25f);

    first->OnDie();
    Step(3);
    // With two bosses on show the level label is gone; it returns beside the bar of the one that
    // is left.
    EXPECT_THAT(Hud(), ElementsAre("Wave 1/2", "Lv.1", "Brute"));
}

TEST_F(HudTest, AWarningAndAPerkChoiceEachWaitForTheOther) {
    StartBattle();
    GiveExp(4);
    SpawnBoss();
    Until("PopupPerks");
    Open("Perk0", "ScreenGame");
    EXPECT_FALSE(IsPlaying());
    RunFor(2.5f);
    EXPECT_TRUE(IsPlaying());

    // Only the first boss of a wave is announced, so a second warning needs a new wave. This one
    // runs out beneath the open popup, and the choice then starts play at once.
    EventDispatcher::Instance().Post(GameEvents::OnStartWave{2, 2});
    GiveExp(4);
    SpawnBoss();
    RunFor(4);
    EXPECT_FALSE(IsPlaying());
    Open("Perk0", "ScreenGame");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(HudTest, PlayDoesNotResumeBeforeAWaitingPopupNorAfterTheResult) {
    StartBattle();
    GiveExp(4);
    Until("PopupPerks");
    Tap("Perk0");
    // Asked for while the perk popup is still closing, so the choice must not start play before
    // the pause popup is up.
    Manager().PopUp("PopupPause");
    Until("PopupPause");
    EXPECT_FALSE(IsPlaying());
    Open("Close", "ScreenGame");
    EXPECT_TRUE(IsPlaying());

    GiveExp(4);
    Until("PopupPerks");
    Level().OnLose();
    Open("Perk0", "ScreenGame");
    EXPECT_FALSE(IsPlaying());
}

TEST_F(HudTest, ALevelThatIsLeftTakesItsWarningAndItsWaitingPerkChoiceAlong) {
    // In the first pass a boss appears behind the pause popup; in the second a perk choice is
    // requested after Home was tapped. Three seconds outlast a warning, so either would have shown
    // itself by then.
    for (const bool warning : {true, false}) {
        StartBattle();
        EXPECT_TRUE(IsPlaying());
        EXPECT_THAT(Hud(), ElementsAre("Wave 1/2", "Lv.1"));
        Open("Pause", "PopupPause");
        if (warning) SpawnBoss();
        Tap("Home");
        if (!warning) Manager().PopUp("PopupPerks");
        Until("ScreenHome");
        RunFor(3);
        EXPECT_FALSE(IsPlaying());
        EXPECT_FALSE(Manager().HasPopUp());
    }
}

using EndPopupTest = BattleScreensTest;

TEST_F(EndPopupTest, PaysOnceHoweverItIsLeft) {
    // A defeat pays 23. The first pass claims with a double tap and the second leaves by the back
    // key alone, so the total goes from 23 to 46 only if neither way pays twice.
    for (const int goldAfter : {23, 46}) {
        StartBattle();
        Level().OnLose();
        Until("PopupEnd");
        EXPECT_THAT(Texts(Part("PopupEnd", "Page")), AllOf(IsSupersetOf({"Defeat", "23"}), Not(Contains("Victory!"))));
        if (goldAfter == 23) DoubleTap("Claim");
        for (int frame = 0; frame < 30; ++frame) Back();
        Until("ScreenHome");
        EXPECT_EQ(Gold(), goldAfter);
        EXPECT_FALSE(LevelController::IsExist());
    }
}

/// Its level has no enemies, so the win's wait begins by itself.
class WinWaitTest : public BattleScreensTest {
protected:
    void PlayIntoTheWait() {
        StartBattle();
        ASSERT_TRUE(RunUntil([] { return Level().Spawner()->IsSpawnDone(); }));
    }

    void StandInForTheBattle() override {
        BattleScreensTest::StandInForTheBattle();
        // Total is 0, so the spawner is done without a fight. The thresholds of 4 let GiveExp(4)
        // reach a level-up during the wait.
        AddFile("Sheets/Levels.csv",
                "Id,Name,IconAddr,PrefabAddr,Core,ExpThreshold,Rewards,WaveId,Zombie,Total,ZombiePerSpawn\n"
                "L1,Halt,UI/Levels/Level1.prefab,Level,CORE,4 4,GOLD=46,W1,BOSS,0,1\n");
    }
};

TEST_F(WinWaitTest, ALevelUpOffersNoPerkAndTheVictoryTakesThePausePopupsPlace) {
    PlayIntoTheWait();
    GiveExp(4);
    EXPECT_FALSE(Manager().HasPopUp());
    Tap("Pause");
    Until("PopupEnd");
    EXPECT_THAT(Manager().OpenPopUps(), ElementsAre("PopupEnd"));
    EXPECT_FALSE(IsPlaying());
}

TEST_F(WinWaitTest, NoWinIsRecordedOnTheWayHomeWhereItsGoldCouldNotBeClaimed) {
    PlayIntoTheWait();
    Open("Pause", "PopupPause");
    ASSERT_FALSE(Level().HasResult());
    Open("Home", "ScreenHome");
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0));
}

class GoldCardTest : public BattleScreensTest {
    void StandInForTheBattle() override {
        BattleScreensTest::StandInForTheBattle();
        AddFile("Cards/TalentCards.asset.json", R"({"type": "TalentsCardData", "talentCardItems": [
            {"cardIndex": 0, "target": "CITY", "effectStat": "GOLD_GAIN", "effectValue": 0.5}]})");
    }
};

TEST_F(GoldCardTest, RaisesTheRewardWithTiesGoingToTheEvenAmount) {
    const auto& cards = GameManager::Instance().TalentCards();
    TalentCards::TalentsCardModel::Instance().AddTalentCard(cards, cards.talentCardItems);
    // The card adds half: 25 becomes 37.5 and pays 38, 23 becomes 34.5 and pays 34, and no reward
    // stays 0.
    const std::pair<GameResult, int> cases[] = {
        {{true, 0, {{GOLD, 25}}}, 38}, {{true, 0, {{GOLD, 23}}}, 34}, {{true, 0, {}}, 0}};
    for (const auto& [result, paid] : cases) {
        const int before = Gold();
        Manager().PopUp("PopupEnd", result);
        Until("PopupEnd");
        EXPECT_THAT(Texts(Part("PopupEnd", "Page")), IsSupersetOf({std::string("Victory!"), std::to_string(paid)}));
        Open("Claim", "ScreenHome");
        EXPECT_EQ(Gold() - before, paid);
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::UI
