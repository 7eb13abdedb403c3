/*
 * Follows experience from a dropped orb through levelling up to the perks that are then on offer.
 * Experience is mostly posted straight as an event, so that the sums do not depend on an orb's
 * flight. The odds are checked by drawing thousands of offers and comparing shares, since a single
 * draw proves nothing. The pools depend on which wagons the train has and how often a perk was
 * taken, so the order of the Choose calls is part of each test.
 */
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Game/ExpDrop/ExpController.h"
#include "Scripts/Game/Level/PerkSelecter.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;

class ProgressTest : public BattleTest {
protected:
    static void Receive(int exp) { EventDispatcher::Instance().Post(GameEvents::OnReceiveExp{exp}); }

    // MaxCount is 1, so a perk added here leaves the pool after a single choice.
    void AddPerk(const std::string& id, const std::string& target, const std::string& tier, const std::string& owner) {
        AddRow("Perks", id, {{"PerkTarget", target}, {"Tier", tier}, {"Owner", owner}, {"MaxCount", "1"}});
    }
    /// For each perk, the share of many one-card offers that it was.
    static std::map<std::string, float> Shares() {
        // At this many offers a share's standard deviation is at most about 0.0035, so the
        // tolerance of 0.012 used by Share is more than three of them. Fewer offers would need a
        // wider tolerance.
        constexpr int offers = 20000;
        std::map<std::string, float> shares;
        for (int i = 0; i < offers; ++i)
            for (const PerkRow* perk : Level().PerkSelecter()->GetPerks(1)) shares[perk->Id] += 1.f / offers;
        // The map stays empty when nothing can be offered, and a perk that never came up has no
        // entry at all, not a zero.
        return shares;
    }
    static Matcher<std::pair<const std::string, float>> Share(const char* id, float share) {
        return Pair(id, FloatNear(share, 0.012f));
    }
};

TEST_F(ProgressTest, AnOrbHandsItsExperienceOverWhenItHasFadedPausedOrNot) {
    Start();
    Game().PauseGame();
    // At distance 0 only the 0.8 seconds of fading remain; from 4 away the flight adds 1.05. The
    // game stays paused throughout, so the orb must not run on playing time.
    for (const auto& [distance, seconds] : {std::pair(4.f, 1.85f), std::pair(0.f, 0.8f)}) {
        const Heard<GameEvents::OnReceiveExp> received;
        const double dropped = Time::Now();
        ExpController::Instance().SpawnExp({distance, 0, 0}, 7);
        RunUntil([&] { return !received.empty(); });
        EXPECT_NEAR(Time::Now() - dropped, seconds, 1.5 * FrameTime);
        EXPECT_THAT(received, ElementsAre(FieldsAre(7)));
    }
}

TEST_F(ProgressTest, EnginePerksAddUpAndGainsRoundHalvesToEven) {
    AddRow("Perks", "MORE_EXP", {{"PerkTarget", "ENGINE"}, {"ModifyMultiplierStats", "EXP_MULTIPLY=0.25"}});
    Start();
    Choose("MORE_EXP");
    Choose("MORE_EXP");
    Receive(5);
    // Two perks of 0.25 give a factor of 1.5, and 5 * 1.5 = 7.5 goes up to 8. Next, 3 * 1.5 = 4.5
    // goes down to 4. Compounding to 1.5625 would have given 4.69 and so 5.
    EXPECT_EQ(Level().CurExp(), 8);
    Receive(3);
    EXPECT_EQ(Level().CurExp(), 8 + 4);
}

TEST_F(ProgressTest, AnOrbGivesOneLevelAtMostAndALevelUpDuringAPauseOffersNoPerk) {
    Set("LEVEL", {{"ExpThreshold", "10 20 30"}});
    Start();
    const Heard<GameEvents::OnPlayerTakeExp> states;
    // Of the 35, 10 pay for the first level and 25 are left. That is more than the next threshold
    // of 20, yet the second level has to wait for another orb.
    Receive(35);
    EXPECT_EQ(Game().GameState(), GameState::NO_PLAY);
    RunFor(1);
    EXPECT_THAT(PopUps(), ElementsAre("PopupPerks"));
    // The game is paused by the open popup. The level still rises, as 26 - 20 = 6, but no further
    // popup follows after Resume.
    Receive(1);
    Resume();
    // With the last threshold reached, even 100 brings no new state and no popup. The orb still
    // counts towards CurKilledEnemies, which is 3 after three receipts.
    Receive(100);
    RunFor(1);
    EXPECT_THAT(PopUps(), IsEmpty());
    EXPECT_THAT(states, ElementsAre(FieldsAre(25, 20, 1), FieldsAre(6, 30, 2)));
    EXPECT_EQ(Level().CurKilledEnemies(), 3);
}

TEST_F(ProgressTest, OffersFollowTheTierOdds) {
    Set("GUN_WAGON", {{"MaxCount", "2"}});
    for (const char* tier : {"NO1", "NO2", "NO3"}) {
        AddPerk(tier, "ENGINE", tier, "");
        AddPerk(std::string("PATH_") + tier, "PATH", tier, "");
    }
    Start();
    // Two choices use up the wagon perk's MaxCount of 2, which leaves one engine and one path perk
    // in each tier.
    Choose("GUN_WAGON");
    Choose("GUN_WAGON");
    std::map<PerkTier, float> shares;
    for (int i = 0; i < 20000; ++i) {
        const PerkSelecter::Perks offer = Level().PerkSelecter()->GetPerks(3);
        ASSERT_THAT(offer.size(), AnyOf(1, 2)) << "there are two of each tier, and none comes twice";
        // An offer has two cards at most, so comparing the first with the last shows that all its
        // cards share one tier.
        ASSERT_EQ(offer.front()->Tier, offer.back()->Tier);
        shares[offer.front()->Tier] += 1.f / 20000;
    }
    EXPECT_NEAR(shares[PerkTier::NO1], 0.12, 0.012);
    EXPECT_NEAR(shares[PerkTier::NO2], 0.53, 0.012);
    EXPECT_NEAR(shares[PerkTier::NO3], 0.35, 0.012);
}

TEST_F(ProgressTest, ThePoolsAndTheirWeightsFollowTheTrain) {
    AddLike("CAR001", "CAR005");
    AddLike("GUN_WAGON", "DISK_WAGON", {{"Owner", "CAR005"}, {"NewCharacter.News", "CAR005"}});
    for (const std::string tier : {"NO1", "NO2", "NO3"}) {
        AddPerk("ENGINE" + tier, "ENGINE", tier, "");
        AddPerk("GUN" + tier, "CARRIAGE", tier, "CAR001");
        AddPerk("DISK" + tier, "CARRIAGE", tier, "CAR005");
        AddPerk("PATH" + tier, "PATH", tier, "");
    }
    Start();
    const auto byPool = [] {
        std::map<std::string, float> pools;
        // Cuts the tier off the id, so GUNNO1 counts towards GUN. An id without NO in it, such as
        // DISK_WAGON, is kept whole.
        for (const auto& [id, share] : Shares()) pools[id.substr(0, id.find("NO"))] += share;
        return pools;
    };
    EXPECT_THAT(byPool(), ElementsAre(Share("GUN_WAGON", 1))) << "no disks for a short train";
    Choose("GUN_WAGON");
    // With a single wagon nothing can be offered, so callers must cope with an empty offer.
    EXPECT_THAT(byPool(), IsEmpty());
    Choose("GUN_WAGON");
    // The weights are 3, 1, 2, 2 and 1, which add up to 9. Perks for the disk wagon are missing
    // because the train has none. The map sorts by id, and the expected entries have to follow
    // that order.
    EXPECT_THAT(byPool(), ElementsAre(Share("DISK_WAGON", 3 / 9.f), Share("ENGINE", 1 / 9.f), Share("GUN", 2 / 9.f),
                                      Share("GUN_WAGON", 2 / 9.f), Share("PATH", 1 / 9.f)));
    for (int i = 0; i < 3; ++i) Choose("GUN_WAGON");
    EXPECT_THAT(byPool(),
                ElementsAre(Share("DISK_WAGON", 25 / 85.f), Share("ENGINE", 15 / 85.f), Share("GUN", 20 / 85.f),
                            Share("GUN_WAGON", 10 / 85.f), Share("PATH", 15 / 85.f)));
    for (const char* perk : {"GUN_WAGON", "PATHNO1", "PATHNO2", "PATHNO3"}) Choose(perk);
    // The sixth wagon fills the train, so both wagon perks drop out, and the path perks are used
    // up. The remaining weights of 15 and 20 are shared out anew over 35.
    EXPECT_THAT(byPool(), ElementsAre(Share("ENGINE", 15 / 35.f), Share("GUN", 20 / 35.f)));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
