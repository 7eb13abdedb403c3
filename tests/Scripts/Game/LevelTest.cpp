/*
 * Plays one level to a win and one to a loss, and checks the popup, reward, unlocked levels and
 * reported events of each. Both let time run on after the result, so that a second one would be
 * noticed.
 */
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Global/Save/UserData.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using LevelTest = BattleTest;

TEST_F(LevelTest, IsWonFromItsFirstPerkChoiceToItsReward) {
    // The waves bring 2 + 3 + 1 zombies, which gives the six kills counted below.
    waves = {"W1,ZOMBIE,0,2,1,0.5", "W2,ZOMBIE,0,3,3,0,VPATTERN,TOP", "W3,ZOMBIE,0,1,1"};
    Boot();
    StartGame();
    EXPECT_THAT(PopUps(), ElementsAre("PopupPerks"));
    RunFor(1);
    EXPECT_THAT(Enemies(), IsEmpty()) << "nothing moves before the first choice";

    Choose("GUN_WAGON");
    Resume();
    ASSERT_TRUE(RunUntil([] { return !Results().empty(); }, 60));
    RunFor(3);
    ASSERT_THAT(Results(), SizeIs(1));
    EXPECT_TRUE(Results()[0].IsWin);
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
    // The result exists before its popup does, so waiting for HasResult stops at the moment the
    // core falls.
    ASSERT_TRUE(RunUntil([] { return Level().HasResult(); }));
    RunFor(0.9f);
    EXPECT_THAT(PopUps(), IsEmpty());
    RunFor(3);
    ASSERT_THAT(Results(), SizeIs(1));
    EXPECT_FALSE(Results()[0].IsWin);
    // Gold is paid per started wave: the core falls in the first of two, so 100 / 2 = 50.
    EXPECT_THAT(Results()[0].Rewards, ElementsAre(Pair(CurrencyTypes::GOLD, 50)));
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0));
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("started 1", "failed OutOfHP"));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
