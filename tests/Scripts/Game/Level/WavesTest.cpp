/*
 * Runs scripted waves and checks when their enemies appear, where they stand and when the next
 * wave may begin. Each wave line names its wave, enemy, delay, total, batch size and interval,
 * then optionally a formation, its anchor and stat bonuses. Times are probed just before and just
 * after the expected moment, so the small gaps between the RunFor calls carry the meaning. Slow
 * and broken content is included, because a wave must neither close too early nor block the level.
 */
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Game/Level/Spawner/SpawnPatterns.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using Platform::Ref;
using WavesTest = BattleTest;

TEST_F(WavesTest, WavesRunByNumberASecondAfterTheFieldIsClear) {
    AddLike("DUMMY", "BOSS", {{"CharacterTypes", "BOSS_ZOMBIE"}});
    // The lines are out of order on purpose. W10 has to come last, though as text it would sort
    // before W2.
    waves = {"W10,DUMMY,0,3,3", "W2,DUMMY,0,1,1,0,,,HP=200,HP=0.5", "W1,DUMMY,0,1,1", "W2,BOSS,0,1,1"};
    Start();
    const Heard<GameEvents::OnStartWave> starts;
    const Heard<GameEvents::OnZombieSpawned> spawns;
    const auto clearField = [this] {
        RunFor(2);
        for (const Ref<Character>& enemy : Enemies()) Hit(enemy, 5000);
        // The next wave comes a second after the kill: the field is still empty at 0.95 and filled
        // at 1.15.
        RunFor(0.95f);
        EXPECT_THAT(Enemies(), IsEmpty());
        EXPECT_FALSE(Level().Spawner()->IsSpawnDone());
        RunFor(0.2f);
    };
    clearField();
    // The flat bonus is added before the factor: (1000 + 200) * 1.5 = 1800. The boss has no bonus
    // and keeps 1000.
    EXPECT_THAT(Enemies(), ElementsAre(ResultOf(&Hp, 1800), ResultOf(&Hp, 1000)));
    EXPECT_THAT(spawns, ElementsAre(FieldsAre(1, 1, IsFalse()), FieldsAre(1, 2, IsFalse()), FieldsAre(2, 2, IsTrue())));
    clearField();
    EXPECT_EQ(Enemies().size(), 3u);
    clearField();
    EXPECT_TRUE(Level().Spawner()->IsSpawnDone());
    // Listening began after Start, so the first wave's start is not in the list.
    EXPECT_THAT(starts, ElementsAre(FieldsAre(2, 3, true), FieldsAre(3, 3, false)));
}

TEST_F(WavesTest, BatchesComeByPlayingTimeFromJustOutsideTheField) {
    waves = {"W1,DUMMY,3,5,2,1"};
    Start();
    // The comma makes the time pass first and the enemies be counted afterwards.
    const auto countAfter = [this](float seconds) { return RunFor(seconds), Enemies().size(); };
    // Five enemies in twos come at 3, 4 and 5 seconds, as 2, 2 and 1. The five paused seconds
    // below do not count towards these times.
    EXPECT_EQ(countAfter(2.95f), 0u);
    Game().PauseGame();
    EXPECT_EQ(countAfter(5), 0u);
    Game().ResumeGame();
    EXPECT_EQ(countAfter(0.15f), 2u);
    EXPECT_EQ(countAfter(0.85f), 2u);
    EXPECT_EQ(countAfter(0.15f), 4u);
    EXPECT_EQ(countAfter(0.85f), 4u);
    EXPECT_EQ(countAfter(0.2f), 5u);
    EXPECT_EQ(countAfter(3), 5u);
    for (const Ref<Character>& enemy : Enemies()) {
        const Vec3 away = glm::abs(enemy->Position());
        // The larger coordinate lies past the edge at 5 and the smaller one within it, so an enemy
        // stands beside one side of the field and never off a corner.
        EXPECT_THAT(std::max(away.x, away.y), AllOf(Ge(5.2f), Le(6)));
        EXPECT_LE(std::min(away.x, away.y), 5);
    }
}

TEST_F(WavesTest, FormationsStandAtTheirAnchorFacingTheField) {
    // With the spawner away from the origin, places that ignored its position would be wrong.
    // Anchors lie 5 out from it: TOP is (0, 15) and LEFT is (-5, 10).
    Amend("Level", R"({"children": {"Spawner": {"position": [0, 10]}}})");
    // Members of a line are 1 apart. On a slanted line that is sqrt(0.5) along each axis.
    const float diagonal = std::sqrt(0.5f);
    const std::pair<std::string, std::vector<Vec2>> cases[] = {
        {"3,3,0,LINE_PATTERN,LEFT", {{-5, 9}, {-5, 10}, {-5, 11}}},
        {"1,1,0,LINE_PATTERN,BOTTOM_RIGHT", {{5, 5}}},
        {"3,3,0,LINE_PATTERN,TOP_RIGHT", {{5 - diagonal, 15 + diagonal}, {5, 15}, {5 + diagonal, 15 - diagonal}}},
        {"4,4,0,VPATTERN,TOP", {{-2, 17}, {-1, 16}, {0, 15}, {1, 16}}},
        {"3,3,0,VPATTERN,RIGHT", {{6, 11}, {5, 10}, {6, 9}}},
        {"2,2,0,WPATTERN,BOTTOM", {{0.5, 4.5}, {-0.5, 4.5}}},
        {"4,4,0,WPATTERN,TOP", {{-1, 15.5}, {0, 15.5}, {1, 15.5}, {-0.5, 14.5}}},
        {"6,6,0,WPATTERN,TOP", {{-1, 15.5}, {0, 15.5}, {1, 15.5}, {-0.5, 14.5}, {0, 14.5}, {0.5, 14.5}}},
    };
    for (const auto& [group, places] : cases) {
        SCOPED_TRACE(group);
        waves = {"W1,DUMMY,0," + group};
        Start();
        RunFor(0.5f);
        ASSERT_EQ(Enemies().size(), places.size());
        // The order of the places is checked too, so a formation has to fill its slots in the
        // sequence listed above.
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_THAT(Enemies()[i]->Position(), IsNearPoint(places[i].x, places[i].y));
    }
}

TEST_F(WavesTest, AWaveWaitsForItsFormationAndStaysOpenWhileItsEnemiesLoad) {
    waves = {"W1,DUMMY,0,1,1,0,VPATTERN,TOP"};
    options.slowLoads = 300;
    Start();
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    // This is the tip of the V, 5 above the origin. An enemy that did not wait for the slow
    // formation would stand elsewhere.
    EXPECT_THAT(Enemies()[0]->Position(), IsNearPoint(0, 5));
    EXPECT_FALSE(Level().Spawner()->IsSpawnDone());
}

TEST_F(WavesTest, BrokenContentIsReportedAndDoesNotHoldTheLevelUp) {
    // A single column is not accepted for this formation, so loading it fails with an error that
    // names the field.
    AddTemplate(SpawnPatternAddr::PATH_W_SPAWN_PATTERN, R"({"type": "WSpawnPattern", "columns": 1})");
    AddLike("DUMMY", "GHOST", {{"PrefabAddr", "Nowhere"}});
    waves = {"W1,GHOST,0,1,1", "W2,DUMMY,0,2,2,0,WPATTERN", "W2,DUMMY,0,1,1,0,VPATTERN,TOP",
             "W2,DUMMY,0,1,1,0,LINE_PATTERN,LEFT"};
    Start();
    // The first wave's only enemy has no prefab to load, so reaching the second wave shows that
    // the failure did not keep the first one open. Its lines add up to 2 + 1 + 1 = 4.
    EXPECT_TRUE(RunUntil([] { return Enemies().size() == 4; }));
    // The broken formation falls back to random places; the others load all the same.
    const auto standsAt = [](float x, float y) {
        return Contains(ResultOf([](const Ref<Character>& enemy) { return enemy->Position(); }, IsNearPoint(x, y)));
    };
    EXPECT_THAT(Enemies(), AllOf(standsAt(0, 5), standsAt(-5, 0)));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("WPattern"), HasSubstr("columns")), HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
