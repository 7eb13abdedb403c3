/*
 * Runs battles with a zone perk switched on and checks what the zone gives to the wagons inside it
 * and to the core. Enter chooses the perk, which brings the zone, and places the wagons around it;
 * the tests then let game time pass in amounts that fall between two applications.
 */
#include "Scripts/Game/PathPerks/Zones.h"
#include "Scripts/Game/Roster/RosterTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;

class ZonesTest : public RosterTest {
protected:
    /// Switches the zone on, and gives two wagons that stand inside it and a third just outside.
    std::array<Ref<Character>, 3> Enter(const std::string& perkId) {
        Choose(perkId);
        const Vec2 zone = FindFirst<PathPerks::Zone>()->Position();
        Game().PauseGame();
        const std::array wagons{Place("POST", zone), Place("POST", zone + Vec2{0, 0.49f}),
                                Place("POST", zone - Vec2{0, 0.51f})};
        Game().ResumeGame();
        return wagons;
    }
    static std::pair<float, float> Bonus(Ref<Character> wagon) {
        return {wagon->TempFlatStats().Get(DMG), wagon->TempMultiplierStats().Get(DMG)};
    }
};

TEST_F(ZonesTest, ABuffStacksOnEveryWagonInsideAndEndsWithItsFirstApplication) {
    Begin();
    const auto [first, second, outside] = Enter("BuffZone");
    RunFor(0.1f);
    // A further buff comes each second: flat bonuses add up, 2, 4, 6, while multipliers compound,
    // 0.2, 0.2 * 1.2 = 0.24, 0.24 * 1.2 = 0.288. The five paused seconds must neither add a buff
    // nor use up its duration.
    for (const auto& [flat, multiplier] : {std::pair{2.f, 0.2f}, {4, 0.24f}, {6, 0.288f}}) {
        EXPECT_THAT(Bonus(first), Pair(flat, FloatEq(multiplier)));
        EXPECT_EQ(Bonus(second), Bonus(first));
        EXPECT_THAT(Bonus(outside), Pair(0, 0));
        Game().PauseGame();
        RunFor(5);
        Game().ResumeGame();
        // The last half second reaches the end of the first buff but not the next application, so
        // the whole stack is seen to go at once.
        RunFor(flat < 6 ? 1 : 0.5f);
    }
    EXPECT_THAT(Bonus(first), Pair(0, 0));
    RunFor(0.6f);
    EXPECT_THAT(Bonus(first), Pair(2, 0.2f));
}

TEST_F(ZonesTest, ABuffGivenInTheFrameInWhichTheLastOneEndsStillEnds) {
    Set("BUFF", {{"BaseStats", "DEAL_INTERVAL=0 DURATION=0.5"}});
    Begin();
    const Ref<Character> wagon = Enter("BuffZone")[0];
    Step();
    const Ref<PathPerks::BuffZone> zone = FindFirst<PathPerks::BuffZone>();
    // With the zone off, the only later buff is the one dealt by hand below, once, in the very
    // frame where the bonus has dropped to 0.
    zone->SetEnabled(false);
    bool served = false;
    runtime->AddStep(Phase::RoutineWaits, [&] {  // right after the pass in which the buff ends
        if (Bonus(wagon).first == 0 && !std::exchange(served, true)) zone->DealEffect();
    });
    SecondsUntil([&] { return served; });
    EXPECT_THAT(Bonus(wagon), Pair(2, 0.2f));
    RunFor(0.6f);
    EXPECT_THAT(Bonus(wagon), Pair(0, 0));
}

TEST_F(ZonesTest, HealingAndShieldsGiveTheirPercentageForEachWagonOnceASecond) {
    for (const bool heals : {true, false}) {
        Begin();
        Hit(Core(), 500);
        Enter(heals ? "HPRegen" : "ShieldCreator");
        for (const float given : {100, 200}) {
            // At 0.9 and 1.8 seconds one and two gifts have come; each 100 is 50 for either wagon
            // inside.
            RunFor(0.9f);
            EXPECT_FLOAT_EQ(Core()->CurHp(), heals ? 500 + given : 500);
            EXPECT_FLOAT_EQ(Core()->CurShield(), heals ? 0 : given);
        }
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
