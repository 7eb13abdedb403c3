/*
 * Plays whole levels, from the first perk choice to the result, reward and unlocked level, and
 * also leaves or restarts them at awkward moments. Loading, the wait before a win and the end
 * popup are spread over frames, so many tests repeat one scenario while shifting a single moment
 * by a frame or a fraction of a second. They then look for traces of the abandoned run: late
 * events, stray objects, loaded assets or a second result. The track is covered as well, with its
 * wagons and the zones that path perks switch on.
 */
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/World.h"
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Global/Save/UserData.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using Platform::Ref;

// Adds battles shared by several tests. The helpers set waves and content rows, which take effect
// at the next Boot or Start, so they have to run before it.
class LevelTest : public BattleTest {
protected:
    /// A short battle in which the core and the wagon are armed, hits are rolled, and each leaves a visual.
    void UseBusyBattle() {
        // The fields after the enemy are the delay, the total, the batch size and the seconds
        // between batches. The first wave thus brings four zombies, two at a time, 0.1 seconds
        // apart.
        waves = {"W1,ZOMBIE,0,4,2,0.1", "W2,ZOMBIE,0,3,3,0,WPATTERN,LEFT"};
        Set("CORE", {{"Weapons", "GUN"}});
        Set("ZOMBIE", {{"TakeDmgVFXAddr", "Puff"}, {"DieVFXAddr", "Puff"}, {"BaseStats", "HP=20 MOVE_SPEED=4"}});
        // A CRIT_RATE of 0.5 makes the damage of a hit depend on the random numbers, so a battle's
        // record can differ from seed to seed.
        Set("BULLET", {{"BaseStats", "DMG=10 MOVE_SPEED=20 LIFE_TIME=1 ATK_ZONE_MULTIPLY=1 CRIT_RATE=0.5 CRIT_DMG=2"}});
    }

    /// Starts the level and takes a wagon as soon as it can, without waiting for anything to load.
    static Task<> PlayAtOnce() {
        co_await Game().StartGame(Sheets().Levels.At("LEVEL"));
        if (AnalyticsEvents().empty()) co_return;  // it was left before it had started
        // The perk is posted as an event at once, in place of a player's choice. The game resumes
        // from the callback given to Close.
        EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&Sheets().Perks.At("GUN_WAGON")});
        YwSceneManager::Instance()->Close(true, [] { Game().ResumeGame(); });
    }

    // Ends just after the last enemy has died and the spawner has finished, but before the win is
    // declared. A failed ASSERT here leaves only this helper, and the calling test runs on.
    void PlayIntoTheWinsWait() {
        waves = {"W1,DUMMY,0,1,1"};
        Start();
        RunUntil([] { return !Enemies().empty(); });
        Hit(Enemies().at(0), 1000);
        ASSERT_TRUE(RunUntil([] { return Level().Spawner()->IsSpawnDone(); }));
    }
};

TEST_F(LevelTest, IsWonFromItsFirstPerkChoiceToItsReward) {
    waves = {"W1,ZOMBIE,0,2,1,0.5", "W2,ZOMBIE,0,3,3,0,VPATTERN,TOP", "W3,ZOMBIE,0,1,1"};
    Boot();
    StartGame();
    EXPECT_THAT(PopUps(), ElementsAre("PopupPerks"));
    RunFor(1);
    EXPECT_THAT(Enemies(), IsEmpty()) << "nothing moves before the first choice";

    Choose("GUN_WAGON");
    Resume();
    ASSERT_TRUE(RunUntil([] { return !Results().empty(); }, 60));
    // The extra seconds give a second result time to arrive, which the size check would then
    // catch.
    RunFor(3);
    ASSERT_THAT(Results(), SizeIs(1));
    EXPECT_TRUE(Results()[0].IsWin);
    // The share of a wave is rounded down before it is multiplied: 100 / 3 = 33, and 33 * 3 = 99,
    // not 100.
    EXPECT_THAT(Results()[0].Rewards, ElementsAre(Pair(CurrencyTypes::GOLD, 99))) << "100 / 3 waves * 3";
    EXPECT_EQ(Level().CurKilledEnemies(), 6);
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0, 1));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 1", "completed"));
    EXPECT_EQ(Game().GameState(), GameState::NO_PLAY);
}

TEST_F(LevelTest, IsLostWhenTheCoreFallsAndPaysForTheWavesThatStarted) {
    waves = {"W1,ZOMBIE,0,4,4", "W2,ZOMBIE,0,1,1"};
    Set("CORE", {{"BaseStats", "HP=95"}});
    Start();
    ASSERT_TRUE(RunUntil([] { return Level().HasResult(); }));
    // The result is fixed as soon as the core falls, but its popup comes later: there is still
    // none after 0.9 seconds.
    RunFor(0.9f);
    EXPECT_THAT(PopUps(), IsEmpty());
    RunFor(3);
    ASSERT_THAT(Results(), SizeIs(1));
    EXPECT_FALSE(Results()[0].IsWin);
    // One of two waves had started, so the pay is 100 / 2 * 1 = 50.
    EXPECT_THAT(Results()[0].Rewards, ElementsAre(Pair(CurrencyTypes::GOLD, 50)));
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 1", "failed OutOfHP"));
}

TEST_F(LevelTest, HasOneResultAndALossDuringTheWinsWaitCancelsTheWin) {
    for (const bool won : {false, true}) {
        PlayIntoTheWinsWait();
        // The two times lie on either side of a wait of about half a second. At 0.45 the win is
        // still open and the core's fall turns it into a loss; at 0.55 it is settled and the fall
        // changes nothing.
        RunFor(won ? 0.55f : 0.45f);
        Hit(Core(), 1000);
        RunFor(2);
        YwSceneManager::Instance()->Close();  // a second end popup would be waiting behind the first
        RunFor(1);
        EXPECT_THAT(Results(), ElementsAre(Field(&GameResult::IsWin, won)));
        EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 1", won ? "completed" : "failed OutOfHP"));
        EXPECT_EQ(UserData::Instance().UnlockedLevels().size(), won ? 2u : 1u);
    }
}

TEST_F(LevelTest, AnEnemyThatAppearsDuringTheWinsWaitPutsTheWinOff) {
    PlayIntoTheWinsWait();
    const Ref<Character> latecomer = Place("DUMMY", {0, 3});
    RunFor(2);
    EXPECT_FALSE(Level().HasResult());
    Hit(latecomer, 1000);
    // Once the latecomer is dead the wait runs again, and 0.6 seconds are enough for it to end.
    RunFor(0.6f);
    EXPECT_TRUE(Level().HasResult());
}

TEST_F(LevelTest, TheSameSeedGivesTheSameBattleHoweverSlowTheLoads) {
    UseBusyBattle();
    const auto play = [this](uint64_t seed) {
        options.seed = seed;
        Boot();
        const Heard<GameEvents::OnTakenDamage> hits;
        PlayAtOnce().Forget();
        EXPECT_TRUE(RunUntil([] { return !Results().empty(); }));
        EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 1", "completed"));
        // The record holds the frame count and every hit's damage and place, so a shift of a
        // single frame or one different roll makes two records unequal.
        std::string record = fmt::format("{} frames:", Time::FrameCount());
        for (const auto& hit : hits) record += fmt::format(" {} at {},{}", hit.Damage, hit.SpawnPos.x, hit.SpawnPos.y);
        return record;
    };
    // Records are compared among runs with the same loading setting. Seed 8 is played between the
    // two runs of seed 7, so state carried over from another battle would show too.
    for (const int slowLoads : {0, 8}) {
        options.slowLoads = slowLoads;
        const std::string first = play(7);
        EXPECT_NE(play(8), first);
        EXPECT_EQ(play(7), first);
    }
}

TEST_F(LevelTest, LeavesNothingBehindAndNothingLoadedWheneverItIsLeft) {
    UseBusyBattle();
    for (const int slowLoads : {0, 4})
        for (int frames = 0; frames < 500 && !HasFailure(); frames += frames < 70 ? 1 : 23) {
            SCOPED_TRACE(fmt::format("left after {} frames, with loads of up to {}", frames, slowLoads));
            options.slowLoads = slowLoads;
            Boot();
            const std::vector<std::string> loadedBefore = Assets::Get().LoadedAddresses();
            PlayAtOnce().Forget();
            Step(frames);
            Game().CleanGame().Forget();
            // This is a copy, taken right after leaving, so that events added during the next 20
            // frames show up as a difference.
            const std::vector<std::string> reported = AnalyticsEvents();
            const Heard<GameEvents::OnZombieSpawned> spawned;
            // Loads that were under way when the level was left get time to finish. Their results
            // must not bring anything into being.
            Step(20);

            EXPECT_THAT(spawned, IsEmpty());
            EXPECT_EQ(AnalyticsEvents(), reported);
            EXPECT_FALSE(LevelController::IsExist() || Factory::IsExist());
            EXPECT_EQ(Game().GameContainer()->ChildCount(), 0);
            EXPECT_FALSE(FindFirst<Character>() || FindFirst<Weapon>() || FindFirst<Projectile>() ||
                         FindFirst<ParticleSystem>());
            // The pool keeps its orbs, and the screen manager its popups.
            EXPECT_THAT(Assets::Get().LoadedAddresses(),
                        Each(AnyOf(AnyOfArray(loadedBefore), "Orb", StartsWith("Scenes/"), StartsWith("Resources/"))));
        }
}

TEST_F(LevelTest, AResultThatIsStillPendingDoesNotComeOnceTheLevelIsLeft) {
    for (const bool won : {false, true}) {
        const auto approach = [&] {
            PlayIntoTheWinsWait();
            if (!won) Hit(Core(), 1000);
            return Time::FrameCount();
        };
        // The first run only measures how many frames pass before the popup. The second repeats it
        // and leaves one frame earlier, when the result is as close as it can be without being
        // shown. This relies on both runs taking the same number of frames.
        const int64_t start = approach();
        RunUntil([] { return YwSceneManager::Instance()->HasPopUp(); });
        const int framesToPopup = static_cast<int>(Time::FrameCount() - start);

        approach();
        Step(framesToPopup - 1);
        Game().CleanGame().Forget();
        RunFor(2);
        EXPECT_THAT(Results(), IsEmpty());
        EXPECT_THAT(AnalyticsEvents(), Not(Contains("completed")));
        EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0));
    }
}

TEST_F(LevelTest, ASecondStartReplacesTheFirstAtAnyStageOfIt) {
    Set("CORE", {{"Weapons", "GUN"}});
    options.slowLoads = 3;
    for (int frames = 0; frames < 15; ++frames) {
        SCOPED_TRACE(frames);
        Boot();
        Game().StartGame(Sheets().Levels.At("LEVEL")).Forget();
        Step(frames);
        // The first start may or may not have been reported by now, depending on the frame.
        // Clearing the list leaves only what comes after the second start.
        AnalyticsEvents().clear();
        StartGame("NEXT_LEVEL");
        Step(20);
        EXPECT_EQ(Level().LevelData().Id, "NEXT_LEVEL");
        EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 2"));
        // One character and one weapon are the core and its gun. A first start that went on
        // loading would add a second pair.
        EXPECT_EQ(FindAll<Character>().size(), 1u);
        EXPECT_EQ(FindAll<Weapon>().size(), 1u);
    }
}

TEST_F(LevelTest, WagonsAreSpreadEvenlyUpToSixAndCircleInSixSeconds) {
    Start();
    for (int i = 0; i < 4; ++i) Choose("GUN_WAGON");
    const auto positions = [] {
        std::vector<Vec3> all;
        for (const Ref<Carriage>& wagon : Level().Carriages()) all.push_back(wagon->Position());
        return all;
    };
    // Four wagons stand 90 degrees apart on a circle of radius 2, in the order they were taken.
    EXPECT_THAT(positions(), ElementsAre(IsNearPoint(2, 0), IsNearPoint(0, 2), IsNearPoint(-2, 0), IsNearPoint(0, -2)));
    // A full circle in six seconds is 60 degrees a second, so 1.5 seconds bring the first wagon's
    // point to 90. The wagon faces along the track, a quarter turn ahead of its place: 87 + 90 =
    // 177.
    RunFor(1.5f);
    EXPECT_NEAR(AngleOf(positions()[0]), 87, 0.5) << "it trails its point at 90 degrees";
    EXPECT_NEAR(Level().Carriages()[0]->GetTransform().Angle(), 177, 3);

    // That makes seven choices in all, and the seventh adds no wagon.
    for (int i = 0; i < 3; ++i) Choose("GUN_WAGON");
    EXPECT_EQ(Level().Carriages().size(), 6u);
}

TEST_F(LevelTest, ZonesLieASixthOfTheTrackApartAndAPathPerkSwitchesOneOfItsOwnOn) {
    Amend("Level", R"({
        "components": {"LevelController": {"pathPerkObjs": [{"perkId": "OTHER", "perkObjects": ["A"]},
                                                            {"perkId": "ZONE", "perkObjects": ["B", "C"]}]}},
        "children": {"A": {"active": false}, "B": {"active": false}, "C": {"active": false}}})");
    AddRow("Perks", "ZONE", {{"PerkTarget", "PATH"}, {"Tier", "NO1"}});
    Start();
    const auto zone = [](const char* name) { return Level().GetObject().Find(name); };
    // C is the third zone counted across both lists, so two sixths of a turn put it near 120
    // degrees. It lands on step 21 of 64, which is 118.125.
    EXPECT_NEAR(AngleOf(zone("C")->Position()), 21 * 360.f / 64, 1e-2);
    EXPECT_NEAR(zone("C")->Angle(), 121.875, 1e-2);
    // The first two choices switch on one zone each. The third finds both on already and changes
    // nothing.
    for (const int active : {1, 2, 2}) {
        Choose("ZONE");
        EXPECT_EQ(zone("B")->IsActive() + zone("C")->IsActive(), active);
    }
    EXPECT_FALSE(zone("A")->IsActive());
}

// A zone that the list names twice is drawn twice as often.
TEST_F(LevelTest, APathPerkDrawsAmongTheZonesThatItsListNamesAndThatAreNotOn) {
    Amend("Level", R"({
        "components": {"LevelController": {"pathPerkObjs": [{"perkId": "ZONE", "perkObjects": ["B", "C", "C"]}]}},
        "children": {"B": {"active": false}, "C": {"active": false}}})");
    AddRow("Perks", "ZONE", {{"PerkTarget", "PATH"}, {"Tier", "NO1"}});
    Start();
    const Ref<SceneObject> b = Level().GetObject().Find("B"), c = Level().GetObject().Find("C");
    int cs = 0;
    for (int pick = 0; pick < 600; ++pick) {
        Choose("ZONE");
        ASSERT_NE(b->IsActive(), c->IsActive());
        cs += c->IsActive();
        // Both zones go off again, so that every draw starts from the same full list.
        b->SetActive(false);
        c->SetActive(false);
    }
    // C has two of the three entries, so 600 * 2 / 3 = 400 is expected. The standard deviation is
    // about 11.5, which makes 40 a margin of more than three.
    EXPECT_NEAR(cs, 400, 40);
    b->SetActive(true);
    Choose("ZONE");
    EXPECT_TRUE(c->IsActive()) << "the one that is not on yet";
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
