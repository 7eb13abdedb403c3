/*
 * Has characters bring in others, by a skill that casts on a cooldown and by skills that act as
 * their owner dies, and checks where the newcomers stand, what health they have and which errors
 * are logged. Each test changes rows and templates first, then calls Begin, then registers any
 * faulty class, and only then places the unit that leads to it. Minions have to load before they
 * appear, so a test steps the battle on before it looks for them.
 */
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Game/Characters/NewEnemies/NewEnemies.h"
#include "Scripts/Game/Roster/RosterTest.h"
#include "Scripts/Game/Skills/Summon.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;

/// Fails as it is set up, in a way that is no fault of the content files.
class FaultySkill : public Skill {
    void Initialize(const SkillRow&, Character&) override { throw std::logic_error("Faulty skill"); }
};

/// Loads, but fails as it is set up, in a way that is no fault of the content files.
class FaultyMinion : public MiniSummonZombie {
    void Initialize(const CharacterRow&, const StatTable&, const StatTable&) override {
        throw std::logic_error("Faulty minion");
    }
};

class SkillsTest : public RosterTest {
protected:
    SkillsTest() {
        // Nothing can be loaded under this address, and the error that is logged has "Missing" in
        // it, which the tests look for.
        AddLike("DUMMY", "BROKEN", {{"PrefabAddr", "Missing"}});
        // Its template is refused as it loads: a minion needs a view.
        AddTemplate("Viewless", R"({"layer": "Zombies", "components": {"MiniSummonZombie": {}}})");
        AddLike("MiniSummonZombie", "VIEWLESS", {{"PrefabAddr", "Viewless"}});
    }

    /// A summoner with the core in range, and the wave modifier of 50 more health.
    Ref<Character> PlaceSummoner() {
        const Ref<Character> summoner = Place("BasicZombie", {3, 0});
        summoner->LevelFlatStats().Set(HP, 50);
        // The places expected of the minions are reckoned from (3, 0), so the summoner must not
        // walk.
        summoner->SetStatValue(MOVE_SPEED, 0);
        return summoner;
    }
    // The core is at the origin, so behind a caster at (3, 0) means further out along x, one unit
    // apart: 4, 5 and 6. Which minion gets which place is left open.
    static Matcher<std::vector<Vec3>> LineBehindSummoner() {
        return UnorderedElementsAre(IsNearPoint(4, 0), IsNearPoint(5, 0), IsNearPoint(6, 0));
    }
};

TEST_F(SkillsTest, SummonLinesMinionsUpBehindItsCasterOnItsCooldownWhileATargetIsInRange) {
    Begin();
    const Ref<Character> far = Place("BasicZombie", {0, 9});
    RunFor(1);
    EXPECT_EQ(Playing(far), "Move");
    // Made counts every minion there has been, so this one must not walk into range and add its
    // own to the 3 and 6 below.
    Remove(far);

    PlaceSummoner();
    SecondsUntil([] { return Made("MiniSummonZombie") == 3; });
    EXPECT_NEAR(SecondsUntil([] { return Made("MiniSummonZombie") == 6; }), 2.5f, 0.05f);
    const std::vector<Vec3> minions = PositionsOf<MiniSummonZombie>();
    // The first cast's minions have had 2.5 seconds to walk off, so they are skipped. This relies
    // on the search giving older ones first.
    EXPECT_THAT(std::vector(minions.begin() + 3, minions.end()), LineBehindSummoner());
    // 100 of its own and the summoner's 50.
    EXPECT_EQ(Hp(Enemies().back()), 150);
}

TEST_F(SkillsTest, MinionsWhoseSummonerDiesBeforeTheyArriveArePlacedFromWhereItStood) {
    // Keeps the minions loading while the summoner is killed, so that they arrive with no caster
    // left to ask for its position.
    options.slowLoads = 20;
    Begin();
    const Ref<Character> summoner = PlaceSummoner();
    summoner->Skills().at(0)->Cast();
    Hit(summoner, 100);
    Step();
    ASSERT_FALSE(summoner);
    Step(45);
    EXPECT_THAT(PositionsOf<MiniSummonZombie>(), LineBehindSummoner());
}

TEST_F(SkillsTest, NoMinionIsStrandedByOneThatFailsOrByAWeaponThatDoes) {
    AddLike("CLAW", "BROKEN_CLAW", {{"PrefabAddr", "Missing"}});
    AddLike("MiniSummonZombie", "UNARMED", {{"Weapons", "BROKEN_CLAW"}});
    AddTemplate("FaultyMinion", Enemy("FaultyMinion"));
    AddLike("MiniSummonZombie", "FAULTY", {{"PrefabAddr", "FaultyMinion"}});
    // Of these five, BROKEN and FAULTY drop out. The one whose weapon fails still comes, and the
    // three that remain close up to 4, 5 and 6 without a gap.
    Set("Summon", {{"NewCharacter.News", "MiniSummonZombie BROKEN FAULTY UNARMED MiniSummonZombie"}});
    Begin();
    // The template names this class, so it has to be known before the cast loads it.
    TypeRegistry::Get().Add<FaultyMinion>();
    PlaceSummoner()->Skills().at(0)->Cast();
    Step(4);
    EXPECT_THAT(PositionsOf<MiniSummonZombie>(), LineBehindSummoner());
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("Missing"), HasSubstr("Missing"), HasSubstr("Faulty minion")));
}

TEST_F(SkillsTest, SplitScattersMinionsWithinAUnitOfThePointOneBeyondTheDeath) {
    Set("Split", {{"NewCharacter.News", "THUG THUG THUG THUG THUG THUG"}});
    Begin();
    const Ref<Character> splitter = Place("NewSplitEnemy", {0, 5});
    splitter->LevelMultiplierStats().Set(HP, 0.5f);
    // Loads go on while the game is paused but nobody walks, so the minions are found where they
    // were put.
    Game().PauseGame();
    Hit(splitter, 100);
    Step(5);
    ASSERT_THAT(Enemies(), SizeIs(6));
    for (const Ref<Character>& minion : Enemies()) {
        EXPECT_LE(glm::distance(minion->Position(), Vec3{0, 6, 0}), 1);
        EXPECT_EQ(Hp(minion), 1500);
    }
    EXPECT_NE(Enemies()[0]->Position(), Enemies()[1]->Position());
    EXPECT_EQ(Count<Skill>(), 0);
}

TEST_F(SkillsTest, BossSplitSpacesMinionsByTheirWidthsOrByThree) {
    // The line runs from -1 to 1 and has no thickness, which makes this one 2 wide.
    AddTemplate("Wide", R"({"extends": "Zombie", "children": {"View": {"components": {
        "CharacterView": {"render": "."},
        "LineRenderer": {"points": [[-1, 0], [1, 0]], "worldSpace": false, "startWidth": 0, "endWidth": 0}}}}})");
    AddLike("DUMMY", "WIDE", {{"PrefabAddr", "Wide"}});
    Set("BossSplit", {{"NewCharacter.News", "WIDE DUMMY DUMMY"}});
    Begin();
    const Ref<Character> boss = Place("SplitZombie", {10, 0});
    Game().PauseGame();
    Hit(boss, 100);
    Step(5);
    // The middle one takes the boss's place at 10, with a gap of 2 on one side and the default of
    // 3 on the other. The core is a character as well, so the list may hold more than these.
    EXPECT_THAT(PositionsOf<Character>(),
                IsSupersetOf({Matcher<Vec3>(IsNearPoint(8, 0)), Matcher<Vec3>(IsNearPoint(10, 0)),
                              Matcher<Vec3>(IsNearPoint(13, 0))}));
}

TEST_F(SkillsTest, ASplitterHoldsItsWaveOpenForItsMinionsAndGoesEvenWhenASkillIsBroken) {
    AddLike("Split", "BROKEN_SPLIT", {{"PrefabAddr", "Missing"}});
    Set("NewSplitEnemy", {{"Skills", "BROKEN_SPLIT Split Split Split"}});
    options.slowLoads = 20;
    Begin();
    const Ref<Character> splitter = Place("NewSplitEnemy", {0, 9});
    Hit(splitter, 100);
    // Looks before the first step and after each one, as the wave must not seem cleared between
    // the death and the late arrival of the minions.
    for (int frame = 0; frame < 90; ++frame, Step()) ASSERT_TRUE(Level().Spawner()->HasZombieInLevel()) << frame;
    EXPECT_FALSE(splitter);
    // Three working splits bring two each. The death at 9, one beyond it and a scatter of at most
    // one make 11, and walking only lowers that.
    EXPECT_THAT(PositionsOf<NewMiniSplitEnemy>(), AllOf(SizeIs(6), Each(Field(&Vec3::y, Le(11)))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(SkillsTest, ASplitterGoesAndPlacesTheMinionsThatCameWhateverElseFails) {
    AddTemplate("Faulty", With("FaultySkill"));
    AddLike("Split", "FAULTY", {{"PrefabAddr", "Faulty"}});
    AddLike("FAULTY", "FAULTY_ACTIVE", {{"ActiveTime", "ON_COOLDOWN_OVER"}});
    AddLike("NewMiniSplitEnemy", "FAULTY_MINION", {{"Skills", "FAULTY_ACTIVE"}});
    // Two of these are placed: a minion whose skill fails still comes, but one whose template is
    // refused does not.
    Set("Split", {{"NewCharacter.News", "NewMiniSplitEnemy VIEWLESS FAULTY_MINION"}});
    Set("NewSplitEnemy", {{"Skills", "FAULTY Split"}});
    Begin();
    TypeRegistry::Get().Add<FaultySkill>();
    const Ref<Character> splitter = Place("NewSplitEnemy", {0, 5});
    Game().PauseGame();
    Hit(splitter, 100);
    Step(5);
    EXPECT_FALSE(splitter);
    EXPECT_THAT(PositionsOf<NewMiniSplitEnemy>(),
                AllOf(SizeIs(2), Each(ResultOf([](Vec3 at) { return glm::distance(at, Vec3{0, 6, 0}); }, Le(1)))));
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("Faulty skill"), HasSubstr("Faulty skill"), HasSubstr("CharacterView")));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
