/*
 * Runs each enemy class of the roster through the same situations and compares it with one table
 * of expected behaviour. Kinds holds a row per class, and the table tests loop over it, placing a
 * unit, driving it and removing it before the next. Where movement or animation is measured, the
 * rows get an inert weapon and no skills, so that nothing but the class itself acts. The remaining
 * tests use single kinds with their working weapons to check growing, backing off and bursting.
 */
#include "Platform/Render/Renderer.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Game/ExpDrop/ExpItem.h"
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Game/Roster/RosterTest.h"
#include "Scripts/Game/Skills/Skill.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using EnemyKindsTest = RosterTest;

// Stands in for a real skill, so that a cast has no result but a higher count.
struct CountingSkill : Skill {
    void Cast() override { ++casts; }
    int casts = 0;
};

struct Kind {
    std::string name;
    // Boss kinds move by a BossesStraightMovingStrategy, the others must not.
    Mover mover;
    // Turns rotates the view so that its up axis points away from the core. Mirrors keeps it
    // upright and flips its right axis instead, and MirrorsWithWeapons flips the weapon along with
    // it.
    Facing facing;
    // White shows on a skeleton renderer alone, WhiteAndSprite on a sprite renderer too, and None
    // on neither.
    Flash flash;
    /// What plays when "Hit" is asked for with a target held, and what plays after it; a star marks a loop.
    std::string attack, cast;
    /// What a "Skill" event then does.
    enum { Casts, Nothing, Leaves } onEvent;
};

const std::vector<Kind>& Kinds() {
    using enum Mover;
    using enum Facing;
    using enum Flash;
    // Each text joins two readings, one at the request and one 0.3 seconds later. "Hit Move*" is a
    // single Hit followed by a looping Move, and "Move* Move*" means that the request changed
    // nothing.
    const std::string thenMove = "Hit Move*", thenIdle = "Hit Idle*", once = "Hit Hit", still = "Move* Move*";
    static const std::vector<Kind> kinds{
        {"BasicZombie", Zombie, Turns, White, thenMove, thenMove, Kind::Casts},
        {"BigZombie", Boss, Turns, None, thenMove, thenMove, Kind::Casts},
        {"BlockingZombie", Zombie, MirrorsWithWeapons, White, thenIdle, thenIdle, Kind::Casts},
        {"ExplodingZombie", Zombie, Mirrors, White, once, still, Kind::Leaves},
        {"MiniSummonZombie", Zombie, Turns, White, thenMove, thenIdle, Kind::Casts},
        {"EnemyNoAnim", Zombie, Turns, WhiteAndSprite, still, still, Kind::Casts},
        {"NewBlockingBossEnemy", Boss, MirrorsWithWeapons, None, still, still, Kind::Casts},
        {"NewExplodingEnemy", Zombie, Turns, WhiteAndSprite, still, still, Kind::Leaves},
        {"NewFastEnemy", Zombie, Turns, White, thenMove, thenMove, Kind::Casts},
        {"NewMiniSplitEnemy", Zombie, Turns, WhiteAndSprite, still, still, Kind::Casts},
        {"NewSplitBossEnemy", Zombie, Turns, White, still, still, Kind::Nothing},
        {"NewSplitEnemy", Zombie, Turns, WhiteAndSprite, still, still, Kind::Nothing},
        {"NewMiniSplittingBossEnemy", Zombie, Turns, White, once, thenMove, Kind::Casts},
        {"NewStrongEliteEnemy", Zombie, Turns, White, thenMove, thenMove, Kind::Casts},
        {"SplitZombie", Boss, Turns, None, "Hit* Hit*", still, Kind::Nothing},
    };
    return kinds;
}

TEST_F(EnemyKindsTest, EachWalksAtTheCoreAndFacesItInItsOwnWay) {
    for (const Kind& kind : Kinds()) Set(kind.name, {{"Weapons", "INERT"}, {"Skills", ""}});
    Begin();
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<Character> unit = Place(kind.name, {0, 9});
        RunFor(1.6f);  // a minion has grown by then
        // Going left, right and left again shows that a flip is also undone.
        for (const float side : {-1.f, 1.f, -1.f}) {
            unit->GetTransform().SetPosition({5 * side, 0, 0});
            RunFor(1);
            EXPECT_THAT(unit->Position(), IsNearPoint(4 * side, 0));
            const Transform& view = unit->View()->GetTransform();
            // From x = -5 the unit walks right to -4, and the axis must then read (-1, 0), away
            // from the core.
            EXPECT_THAT(kind.facing == Facing::Turns ? view.Up() : view.Right(), IsNearPoint(side, 0));
            if (kind.facing != Facing::Turns) EXPECT_THAT(view.Up(), IsNearPoint(0, 1)) << "upside down";
            EXPECT_THAT(WeaponOf(unit)->GetTransform().Right(),
                        IsNearPoint(kind.facing == Facing::MirrorsWithWeapons ? side : 1, 0));
        }
        EXPECT_EQ(dynamic_cast<BossesStraightMovingStrategy*>(unit->MovingStrategy()) != nullptr,
                  kind.mover == Mover::Boss);

        WeaponOf(unit)->SetTarget(Core());
        unit->GetTransform().SetPosition({5, 0, 0});
        Step(5);
        EXPECT_THAT(unit->Position(), IsNearPoint(5, 0)) << "it stands while it has a target";
        // The last walk was on the left side. Now the unit is on the right with a target, and its
        // mirrored view still has the old direction, since it only flips while walking.
        if (kind.facing != Facing::Turns) EXPECT_THAT(unit->View()->GetTransform().Right(), IsNearPoint(-1, 0));
        Remove(unit);
    }
}

TEST_F(EnemyKindsTest, AnEnemyOnTheCoreKeepsItsTurnButOneAboveItStillTurns) {
    Set("BasicZombie", {{"Weapons", "INERT"}, {"Skills", ""}});
    Begin();
    const Ref<Character> unit = Place("BasicZombie", {9, 0});
    WeaponOf(unit)->SetTarget(Core());  // it stands
    const Transform& view = unit->View()->GetTransform();
    // Straight above the core there is no way across to it, and the turn is the one for the angle 0. However near
    // above it, a unit still has its own way across, and the turn follows that.
    const std::pair<Vec3, Vec2> cases[]{{{9, 0, 0}, {1, 0}},
                                        {{0.02f, 0.01f, 0}, {1, 0}},
                                        {{0.02f, 0.01f, 1}, {0.8944f, 0.4472f}},
                                        {{0, 0, 1}, {-1, 0}},
                                        {{-2e-22f, 1e-22f, 1}, {-0.8944f, 0.4472f}},
                                        {{2e-30f, -1e-30f, -1}, {0.8944f, -0.4472f}},
                                        {{0, -1e-44f, 1}, {0, -1}}};
    // The order matters: the second place expects the turn left by the first. The tiny offsets are
    // there because their squares vanish in a float: 2e-30 squared is 4e-60, far below the
    // smallest float of about 1.4e-45, so a direction taken from a plain squared length would be
    // lost.
    for (const auto& [place, up] : cases) {
        unit->GetTransform().SetPosition(place);
        Step();
        EXPECT_THAT(view.Up(), IsNearPoint(up.x, up.y)) << PrintToString(place);
    }
}

TEST_F(EnemyKindsTest, EachAnswersRequestsAndEventsInItsOwnWay) {
    for (const Kind& kind : Kinds()) Set(kind.name, {{"Weapons", "INERT"}, {"Skills", ""}});
    Begin();
    const Heard<GameEvents::OnZombieDied> deaths;
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<Character> unit = Place(kind.name, {0, 9});
        RunFor(1.6f);
        WeaponOf(unit)->SetTarget(Core());
        const auto playing = [&] { return Playing(unit) + (unit->Anim()->Current(0)->IsLooping() ? "*" : ""); };
        // Puts the looping Move back at the end, so that the next request starts from the same
        // state.
        const auto watch = [&] {
            const std::string first = playing();
            RunFor(0.3f);
            const std::string second = playing();
            unit->Anim()->SetAnimation(0, "Move", true);
            return first + " " + second;
        };
        unit->OnAtk({"Hit", WeaponOf(unit)});
        EXPECT_EQ(watch(), kind.attack);
        const Ref<CountingSkill> skill = Make<CountingSkill>();
        unit->OnCastSkill({"Hit", skill});
        EXPECT_EQ(watch(), kind.cast);

        // BigZombie and BlockingZombie have a skeleton of their own whose Attack2 strikes. The
        // common one gives them the event that casts, too. OnCastSkill must have come before, as
        // the event casts the skill it handed over.
        unit->Anim()->SetSkeleton(Assets::LoadNow<SkeletonData>("Skeleton"));
        unit->Anim()->SetAnimation(0, "Attack2", false);
        RunFor(0.2f);
        EXPECT_EQ(skill->casts, kind.onEvent == Kind::Casts ? 1 : 0);
        EXPECT_EQ(!unit, kind.onEvent == Kind::Leaves);
        Remove(unit);
    }
    EXPECT_THAT(deaths, IsEmpty());
    EXPECT_EQ(Made("ExpItem"), 0) << "leaving is no death";
}

TEST_F(EnemyKindsTest, EachFlashesOnTheRenderersItKnowsAndDiesOnce) {
    Amend("Skeleton", R"({"picture": "Art/Enemies/Walker.svg"})");
    Amend("Striker", R"({"picture": "Art/Enemies/Walker.svg"})");
    // The skeleton round has to come first. The sprite round sets SkeletonRenderer to null, but
    // nothing in the other branch would take the sprite renderer out again.
    for (const bool sprite : {false, true}) {
        Amend("Unit", R"({"children": {"View": {"components": {"CharacterView": {"render": "."}}}}})");
        Amend("Unit",
              sprite ? R"({"children": {"View": {"components": {"SkeletonRenderer": null, "SpriteRenderer": {}}}}})"
                     : R"({"children": {"View": {"components": {"SkeletonRenderer": {}}}}})");
        Begin();
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(kind.name);
            const Heard<GameEvents::OnZombieDied> deaths;
            const Ref<Character> unit = Place(kind.name, {0, 99});
            Hit(unit, 40);
            EXPECT_EQ(Hp(unit), 60);
            const Material material = unit->View()->Render()->material;
            EXPECT_EQ(material.saturation != 0 || material.hitEffectBlend != 0,
                      sprite ? kind.flash == Flash::WhiteAndSprite : kind.flash != Flash::None);
            EXPECT_EQ(Playing(unit), kind.name == "ExplodingZombie" ? "Hit" : "Move");

            // Orbs of the kinds before are still lying about, so only the increase counts.
            const size_t orbs = Count<ExpItem>();
            // After the 40 above this takes the last 60 of 100. The second hit comes before the
            // next frame and must not cause another death or orb.
            Hit(unit, 60);
            Hit(unit, 60);
            Step(3);
            EXPECT_FALSE(unit);
            EXPECT_THAT(deaths, SizeIs(1));
            EXPECT_EQ(Count<ExpItem>(), orbs + 1);
        }
    }
}

TEST_F(EnemyKindsTest, AMinionIsUnseenForHalfASecondGrowsForOneAndThenWalks) {
    Amend("MiniSummonZombie", R"({"children": {"View": {"scale": 2}}})");
    Begin();
    const Ref<Character> minion = Place("MiniSummonZombie", {0, 5});
    const auto size = [&] { return minion->View()->GetTransform().LocalScale().x; };
    EXPECT_NEAR(SecondsUntil([&] { return size() > 0; }), 0.5f, 0.04f);
    RunFor(0.5f);
    // Halfway through growing, the size is 2 * (1 - 0.7071) = 0.59. Steady growth would give 1.
    EXPECT_NEAR(size(), 2 * (1 - std::sqrt(0.5f)), 0.06f);
    EXPECT_NEAR(SecondsUntil([&] { return minion->Position().y < 5; }), 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(size(), 2);
}

TEST_F(EnemyKindsTest, HitAndRunKindsBackTwoUnitsAwayAfterEachBlowAndComeAgain) {
    Begin();
    for (const char* name : {"NewFastEnemy", "NewStrongEliteEnemy"}) {
        SCOPED_TRACE(name);
        const Ref<Character> unit = Place(name, {0, 0.9f});
        const float before = Lost(Core());
        SecondsUntil([&] { return Lost(Core()) > before; });
        // The blow came at y = 0.9, so backing off by 2 leads to 2.9. Walking back at speed 1 then
        // takes the 2 seconds expected below.
        RunFor(1);
        EXPECT_NEAR(unit->Position().y, 2.9f, 0.05f);
        EXPECT_NEAR(SecondsUntil([&] { return Lost(Core()) > before + 10; }), 2, 0.1f);
        Remove(unit);
    }
}

TEST_F(EnemyKindsTest, BombsHurtTheCoreOnceAndLeaveWithoutADeathHoweverSlowTheirBlast) {
    for (const char* splitter : {"NewSplitEnemy", "NewSplitBossEnemy"})
        Set(splitter, {{"Weapons", "NewExplosionWeapon"}});
    for (const int slowLoads : {0, 20}) {
        options.slowLoads = slowLoads;
        Begin();
        const Heard<GameEvents::OnZombieDied> deaths;
        for (const char* name :
             {"ExplodingZombie", "NewExplodingEnemy", "NewMiniSplitEnemy", "NewSplitEnemy", "NewSplitBossEnemy"}) {
            SCOPED_TRACE(name);
            const float before = Lost(Core());
            const Ref<Character> bomb = Place(name, {0, 0.9f});
            Step(2);
            if (bomb) Hit(bomb, 1);  // a flinch would break the swelling off
            RunFor(0.9f);
            // The splitters' skill makes minions on a death. An empty field therefore also shows
            // that they left without one.
            EXPECT_THAT(Enemies(), IsEmpty());
            EXPECT_EQ(Lost(Core()) - before, 10);
        }
        EXPECT_THAT(deaths, IsEmpty());
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
