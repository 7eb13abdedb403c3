#include "Scripts/Game/Roster/RosterTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;

/// One wave of every kind of enemy against every weapon and zone. The parameter is the slowness of the loads.
class WholeRosterTest : public RosterTest, public WithParamInterface<int> {
protected:
    WholeRosterTest() {
        options.slowLoads = GetParam();
        Set("CORE", {{"BaseStats", "HP=1000000"}});
        waves.clear();
        for (const auto& [sheet, id] : roster)
            if (sheet == "Characters") waves.push_back("W1," + id + ",0,3,1,2");
    }

    void BeginFullyArmed() {
        Begin();
        for (const char* perk : {"BasicGunPerk", "AeroCannonPerk", "RocketPerk", "FlameGunPerk", "DiskGunPerk",
                                 "PERK051", "PERK052", "BuffZone", "HPRegen", "ShieldCreator"})
            Choose(perk);
        Level().ShowEngine();
    }

    /// The names of the objects that are, or stand among, the battle's.
    static std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : Game().GameContainer()->ChildRefs()) names.push_back(child->Name());
        for (const Ref<Component>& part : FindAll<Component>(Inactive::Include))
            if (part->As<IManualUpdate>() || part->As<IManualLateUpdate>()) names.push_back(part->GetObject().Name());
        return names;
    }
};

TEST_P(WholeRosterTest, PlaysToItsEndWithEveryClassTakingPart) {
    BeginFullyArmed();
    const Heard<GameEvents::OnZombieDied> deaths;
    RunFor(15);
    // From here on enemies also die at random moments, with whatever they have in flight. One that was stranded far
    // off is out of reach, and would hold the wave open.
    const auto sniping = [] {
        std::vector<Ref<Character>> enemies = Enemies();
        std::erase_if(enemies, [](Ref<Character> enemy) { return glm::length(enemy->Position()) > 15; });
        if (Time::FrameCount() % 13 == 0 && !enemies.empty()) Hit(Random::Pick(enemies), 1000);
        return !Results().empty();
    };
    ASSERT_TRUE(RunUntil(sniping, 60));
    EXPECT_TRUE(Results()[0].IsWin);
    EXPECT_GT(deaths.size(), 45);
    for (const auto& [sheet, id] : roster) EXPECT_GT(Made(id), 0) << id;

    Await(Game().CleanGame());
    RunFor(1);
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_P(WholeRosterTest, LeavesNothingBehindWheneverItIsLeft) {
    for (const int frames : {3, 6, 7, 8, 15, 30, 127, 248, 369, 490}) {
        SCOPED_TRACE(frames);
        options.seed = frames;
        BeginFullyArmed();
        Step(frames);
        for (const Ref<Character>& enemy : Enemies())
            if (!enemy->Data().Skills.empty()) Hit(enemy, 1000);
        Game().PauseGame();
        Await(Game().CleanGame());
        RunFor(1);  // every load that was under way has ended by then
        EXPECT_THAT(Leftovers(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, WholeRosterTest, Values(0, 20), PrintToStringParamName());

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
