/*
 * Exercises weapons in simulated battles, from choosing a target and aiming to firing, hitting and
 * doing damage. Most tests change content rows first, call Start, place characters at exact
 * points, let frames pass and then read back hit points, targets or positions. Where a battle
 * would hide the geometry, the volley patterns and moving strategies are called directly with
 * fixed inputs instead. Expected values are exact, so a change to a damage formula, a spacing or
 * the frame step shows up here as a number.
 */
#include "Platform/Scene/World.h"
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Game/CombatRules.h"
#include "Scripts/Game/MovingStrategy/CircularMovingStrategy.h"
#include "Scripts/Game/MovingStrategy/ParabolaMovingStrategy.h"
#include "Scripts/Game/ProjectilePatternStrategy/ProjectilePatterns.h"
#include "Scripts/Game/TargetingStrategy/GridController.h"
#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using Platform::Ref;

class CombatTest : public BattleTest {
protected:
    /// A wagon that is not on the track, and so stands still.
    Ref<Weapon> PlaceGun(Vec2 position) { return Place("CAR001", position)->Weapons().at(0); }
};

TEST_F(CombatTest, AGunFiresItsVolleyAcrossItsAimOnTheAttackEventAndThenCoolsDown) {
    Set("GUN", {{"Projectiles", "BULLET BULLET"}});
    Start();
    const Ref<Character> target = Place("DUMMY", {3, 3});
    const Ref<Weapon> gun = PlaceGun({3, 0});
    // Three frames are enough to turn the gun to 90 degrees, straight up at the target, but not to
    // fire. The bullets come a little later, so the volley is not tied to the moment the target is
    // found.
    Step(3);
    EXPECT_NEAR(gun->GetTransform().Angle(), 90, 0.01);
    EXPECT_FALSE(FindFirst<Projectile>());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindFirst<Projectile>()); }, 0.1f));
    const auto volley = FindAll<Projectile>();
    ASSERT_EQ(volley.size(), 2u);
    // The aim points up, so the two bullets lie side by side along x, 0.2 apart.
    EXPECT_THAT(volley[0]->Position() - volley[1]->Position(), IsNearPoint(0.2f, 0));
    RunFor(0.4f);
    // One volley costs 20 of the 1000 hit points. The 920 below is 80 down, which makes four
    // volleys in all, and so three more in the next 1.5 seconds.
    EXPECT_EQ(Hp(target), 980);
    EXPECT_FALSE(FindFirst<Projectile>());
    RunFor(1.5f);
    EXPECT_EQ(Hp(target), 920);
}

TEST_F(CombatTest, AGunShowsItsPartsThroughItsInterfaceAndWithoutAStrategyFindsNothing) {
    Start();
    const Ref<Character> target = Place("DUMMY", {3, 3});
    const Ref<Weapon> gun = PlaceGun({3, 0});
    IWeapon& weapon = *gun;
    ASSERT_TRUE(RunUntil([&] { return weapon.Target() == target; }));
    EXPECT_EQ(gun->GetTransform().Parent(), Ref<SceneObject>(weapon.Owner()->GetObject()));
    EXPECT_THAT(weapon.CurProjectiles(), ElementsAre(&Sheets().Projectiles.At("BULLET")));
    EXPECT_TRUE(weapon.ProjectilePattern());
    EXPECT_FALSE(weapon.View());

    // The target has to be cleared as well as the strategy, since the gun had already found one.
    weapon.SetTargetingStrategy(nullptr);
    weapon.SetTarget(nullptr);
    // Bullets in flight may still land during this second. The hit points are read after it, so
    // that the next second measures new shots only.
    RunFor(1);
    const float hp = Hp(target);
    RunFor(1);
    EXPECT_FALSE(weapon.Target());
    EXPECT_EQ(Hp(target), hp);
}

TEST_F(CombatTest, ABulletHurtsOneMoreThanItsPiercingAndTakesItsShootersBonuses) {
    Set("GUN", {{"BaseStats", "ATK_SPEED=99 ATK_RANGE=8"}});
    Set("BULLET", {{"BaseStats",
                    "DMG=10 MOVE_SPEED=10 LIFE_TIME=2 ATK_ZONE_MULTIPLY=1 PIERCING=1 DEAL_INTERVAL=1 CRIT_RATE=0.1 "
                    "CRIT_DMG=2"}});
    Start();
    for (const float y : {2, 3, 4}) Place("DUMMY", {3, y});
    const Ref<Weapon> gun = PlaceGun({3, 0});
    // The bonuses are set before the first frame after the gun is placed, so its very first bullet
    // carries them.
    gun->Owner()->TempFlatStats() = {{DMG, 2}};
    gun->Owner()->TempMultiplierStats() = {{DMG, 0.5f}, {CRIT_RATE, 1}};
    RunFor(1);
    // Damage is (10 + 2) * 1.5 = 18, doubled by a critical hit to 36, which leaves 964. PIERCING=1
    // lets the bullet go on through one enemy into a second, so the third in line keeps its 1000.
    EXPECT_THAT(Enemies(), ElementsAre(ResultOf(&Hp, 964), ResultOf(&Hp, 964), ResultOf(&Hp, 1000)));
}

TEST_F(CombatTest, EachStrategyPicksByItsOwnRule) {
    Set("GUN", {{"BaseStats", "ATK_RANGE=4"}, {"Projectiles", ""}});
    AddLike("DUMMY", "STRONG", {{"BaseStats", "HP=2000"}});
    Start();
    const Ref<Weapon> gun = PlaceGun({4, 0});
    const auto pick = [&](const Weapon& finder, TargetStrategy strategy) {
        return Utilities::GetTargetingStrategy(finder, strategy)->FindTarget(finder);
    };
    using enum TargetStrategy;
    // It is 4.5 away from the gun, whose range is 4.
    Place("STRONG", {-0.5f, 0});  // out of range
    for (const TargetStrategy strategy : {CLOSEST, FARTHEST, CROWDED, STRONGEST, RANDOM})
        EXPECT_FALSE(pick(*gun, strategy));

    const auto nearCore = Place("DUMMY", {2, 0}), far = Place("DUMMY", {4, 3.5f}), strong = Place("STRONG", {4, -1});
    const auto crowd = Place("DUMMY", {6.8f, 0.5f});
    Place("DUMMY", {6.2f, 0.5f});
    Step();
    // CLOSEST is measured from the core and not from the gun: the pick is 2 from the origin,
    // though the strong enemy stands only 1 from the gun. FARTHEST is measured from the gun: the
    // pick is 3.5 from it, while the crowd is farther from the origin.
    EXPECT_EQ(pick(*gun, CLOSEST), nearCore);
    EXPECT_EQ(pick(*gun, FARTHEST), far);
    EXPECT_EQ(pick(*gun, STRONGEST), strong);
    EXPECT_EQ(pick(*gun, CROWDED), crowd);
    EXPECT_EQ(pick(*gun, SELF), Ref<Character>(gun->Owner()));
    std::set<uint64_t> drawn;
    // With five enemies in range, an even draw would miss one of them in 100 tries about once in a
    // billion runs. A sixth id would mean that the enemy out of range had been drawn.
    for (int i = 0; i < 100; ++i) drawn.insert(pick(*gun, RANDOM)->Id());
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(Level().Grid()->GetGridPos({-7.5f, 0.2f, 0}), Vec2Int(-3, 5));
    EXPECT_THAT(Level().Grid()->GetNearbyZombies(*nearCore), ElementsAre(nearCore));

    // An enemy's weapon looks for the player's side, so the same rule now yields the wagon. For
    // CROWDED it gets no strategy at all, and callers have to allow for null.
    const Ref<Weapon> claw = Place("ZOMBIE", {4.4f, 0})->Weapons().at(0);
    EXPECT_EQ(pick(*claw, CLOSEST), Ref<Character>(gun->Owner()));
    EXPECT_EQ(Utilities::GetTargetingStrategy(*claw, CROWDED), nullptr);
}

TEST_F(CombatTest, InALevelWithoutAGridACrowdedGunFindsNobody) {
    // Both the controller's reference and the child object are removed, so nothing is left for the
    // crowd rule to look up.
    Amend("Level", R"({"components": {"LevelController": {"grid": null}}, "children": {"Grid": null}})");
    Set("GUN", {{"TargetStrategy", "CROWDED"}});
    Start();
    const Ref<Weapon> gun = PlaceGun({4, 0});
    const Ref<Character> enemy = Place("DUMMY", {4, 1});
    RunFor(1);
    ASSERT_FALSE(Level().Grid());
    EXPECT_FALSE(gun->Target());
    EXPECT_EQ(Hp(enemy), 1000);
}

TEST_F(CombatTest, VolleyPatternsLayOutTheirPoints) {
    AddTemplate("Ring", R"({"type": "CirclePattern", "radius": 1})");
    AddTemplate("Custom", R"({"type": "CustomPattern", "offsets": [[1, 2]]})");
    AddTemplate("Arc", R"({"type": "ArcPattern"})");
    Boot();
    const auto points = [](const char* address, float angle, int count) {
        return Assets::LoadNow<IProjectilePattern>(address)->CreatePattern({1, 0, 0}, {0, 0, angle}, count);
    };
    // The circle starts at angle 0 and ignores the aim of 30 degrees. The custom pattern ignores
    // both aim and count: one offset gives one point, (1, 0) + (1, 2) = (2, 2).
    EXPECT_THAT(points("Ring", 30, 4),
                ElementsAre(IsNearPoint(2, 0), IsNearPoint(1, 1), IsNearPoint(0, 0), IsNearPoint(1, -1)));
    EXPECT_THAT(points("Custom", 30, 3), ElementsAre(IsNearPoint(2, 2)));
    EXPECT_THAT(points("Row", 180, 3), ElementsAre(IsNearPoint(1, 0.2f), IsNearPoint(1, 0), IsNearPoint(1, -0.2f)));
    EXPECT_THAT(points("Row", 0, 2), ElementsAre(IsNearPoint(1.1f, 0), IsNearPoint(0.9f, 0))) << "no turn counts as 90";
    EXPECT_THROW(points("Arc", 0, 1), std::logic_error);
}

TEST_F(CombatTest, AnOrbitFollowsItsCentreAndAThrowItsArc) {
    Start();
    Step();
    const Ref<SceneObject> center = SceneObject::Create(), shot = SceneObject::Create();
    CircularMovingStrategy orbit(center, 2, 90);
    // The centre moves after the orbit was built, so the shot ends up right only if the centre is
    // read again on each move.
    center->SetPosition({4, 0, 0});
    for (int i = 0; i < 60; ++i) orbit.Move(*shot, Vec3{0}, 90 * DegToRad);
    // Sixty frames make one second, which takes the shot from 90 to 180 degrees: 4 + 2 * cos(180)
    // = 2.
    EXPECT_THAT(shot->Position(), IsNearPoint(2, 0));

    int arrivals = 0, steps = 0;
    float peak = 0;
    ParabolaMovingStrategy arc([&] { ++arrivals; }, 1);
    shot->SetPosition({-0.25f, 0, 0});
    for (; arrivals == 0 && steps < 1000; ++steps) {
        // The target is passed on the first step only. The throw has to keep its landing point and
        // finish without one.
        arc.Move(*shot, steps == 0 ? Ref<Transform>(center) : Ref<Transform>(), 1);
        peak = std::max(peak, shot->Position().y);
    }
    // Fifteen frames are 0.25 seconds, and at speed 1 that puts the landing point at 4 - 0.25 =
    // 3.75. From -0.25 the throw is thus 4 wide and 1 high, and a parabola of that shape is 4.591
    // long.
    EXPECT_NEAR(shot->Position().x, 3.75, 1e-3) << "it aims 15 frames' time ahead, toward the core";
    EXPECT_NEAR(peak, 1, 1e-3);
    EXPECT_NEAR(steps * FrameTime, 4.591, 0.04) << "the arc's length, at a speed of 1";
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
