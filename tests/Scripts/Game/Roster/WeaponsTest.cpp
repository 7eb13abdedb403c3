/*
 * Lets the weapons of wagons, core and enemies fire in a running battle, and checks when their
 * shots appear, where they start and point, which sounds and animations go with them, and what is
 * left once a target or an owner is gone. Both suites are the same fixture under two names. Rows
 * and templates are set before Begin, units are placed after it, and time then moves only as a
 * test steps it. Made counts over the whole battle, while Count and PositionsOf see just what
 * exists at that moment.
 */
#include "Scripts/Game/Effects/Markers.h"
#include "Scripts/Game/Projectiles/Enemies/SplittingBossLaser.h"
#include "Scripts/Game/Projectiles/Train/Disk.h"
#include "Scripts/Game/Projectiles/Train/ExplosionBullet.h"
#include "Scripts/Game/Projectiles/Train/Flame.h"
#include "Scripts/Game/Projectiles/Train/Log.h"
#include "Scripts/Game/Projectiles/Train/TrapBullet.h"
#include "Scripts/Game/Roster/RosterTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using TrainWeaponsTest = RosterTest;
using EnemyWeaponsTest = RosterTest;

TEST_F(TrainWeaponsTest, TheCannonPuffsAtOnceAndRollsItsLogOnTheEventUnlessItsTargetHasDied) {
    Begin();
    Place("AeroCannonWagon", {0, 2});
    Ref<Character> target = Place("DUMMY", {4, 2});
    Step();
    EXPECT_THAT(PositionsOf<AeroCannonShotVFX>(), ElementsAre(IsNearPoint(0, 2)));
    // The puff has been seen but the event has not come yet. With the target gone in between, the
    // attack ends without a log.
    Remove(target);
    EXPECT_EQ(Sounding("LogCannon"), 1);
    RunFor(1);
    EXPECT_EQ(Made("Log"), 0);

    target = Place("DUMMY", {4, 2});
    EXPECT_NEAR(SecondsUntil([] { return Made("Log") == 1; }), 1.1f, 0.05f);
    // From (0, 2) to (4, 2) is straight along x, and the log carries its direction in its up axis.
    EXPECT_THAT(FindFirst<Log>()->GetTransform().Up(), IsNearPoint(1, 0));
}

TEST_F(TrainWeaponsTest, TheLauncherSendsARocketEveryFourFramesToItsFiveSlotsInTurn) {
    AddTemplate("Ring", R"({"type": "CirclePattern", "radius": 3})");
    Set("Rocket",
        {{"ProjectilePatternAddr", "Ring"}, {"TargetStrategy", "RANDOM"}, {"Projectiles", "A A A A A A A A"}});
    AddLike("SummonerBullet", "A", {{"BaseStats", "MOVE_SPEED=0.0001 LIFE_TIME=9"}});  // it stays, and shows its aim
    Begin();
    // With an enemy every 9 degrees, all at the same distance, the direction of a rocket tells
    // which one it was aimed at.
    for (int i = 0; i < 40; ++i) Place("DUMMY", PointOnCircle(Vec3{0}, 7.5f, 9.f * i));
    const Ref<Character> wagon = Place("RocketWagon", {0, 0});
    SecondsUntil([] { return Count<Projectile>() == 1; });
    // Each wait starts where the last one ended, so this checks every gap in the salvo and not
    // just its total length.
    for (size_t made = 2; made <= 8; ++made)
        EXPECT_NEAR(SecondsUntil([&] { return Count<Projectile>() == made; }), 4 * FrameTime, 1e-3f);
    Step();
    EXPECT_GT(Sounding("Rocket"), 1);

    std::vector<Ref<Character>> aims;
    for (const Ref<Projectile>& rocket : FindAll<Projectile>()) {
        // The number of aims found so far is the index of the rocket: the third is expected at 2 *
        // 45 = 90 degrees. This needs the search to give the rockets in the order they were fired.
        const Vec3 place = PointOnCircle(Vec3{0}, 0.5f, 45.f * aims.size());
        EXPECT_THAT(rocket->Position(), IsNearPoint(place.x, place.y));
        // Picks the enemy whose direction from the rocket's start lies closest to the way the
        // rocket faces.
        aims.push_back(std::ranges::max(Enemies(), {}, [&](Ref<Character> enemy) {
            return glm::dot(Normalized(enemy->Position() - place), rocket->GetTransform().Right());
        }));
    }
    // Rockets six to eight take up the targets of one to three again.
    EXPECT_TRUE(std::equal(aims.begin() + 5, aims.end(), aims.begin()));
    // Targets are picked at random and may coincide, so all that is asked is that the eight do not
    // share a single one.
    EXPECT_LT(std::ranges::count(aims, aims[0]), 8);
    const Vec3 toFirst = Normalized(aims[0]->Position());
    EXPECT_THAT(WeaponOf(wagon)->GetTransform().Up(), IsNearPoint(toFirst.x, toFirst.y));
}

TEST_F(TrainWeaponsTest, RocketsBeyondThePatternStayAtTheOriginAndABrokenOneDoesNotEndTheSalvo) {
    AddTemplate("One", R"({"type": "CustomPattern", "offsets": [[1, 0]]})");
    AddLike("ExplosionBullet", "STILL", {{"BaseStats", "LIFE_TIME=9"}});
    AddLike("STILL", "BROKEN", {{"PrefabAddr", "Missing"}});
    Set("Rocket", {{"ProjectilePatternAddr", "One"}, {"Projectiles", "STILL BROKEN STILL"}});
    Begin();
    Place("DUMMY", {0, 6});
    Place("RocketWagon", {0, 2});
    RunFor(0.5f);
    // The pattern has one offset, so the first rocket starts at (0, 2) + (1, 0). The third has
    // none left and starts at the wagon itself, though the second failed before it.
    EXPECT_THAT(PositionsOf<ExplosionBullet>(), ElementsAre(IsNearPoint(1, 2), IsNearPoint(0, 2)));
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Missing"))));
}

TEST_F(TrainWeaponsTest, DisksAreSpreadEvenlyFollowTheirWagonAndAreReplacedAtItsPerksOnly) {
    AddLike("UPGRADE", "REACH", {{"Owner", "DiskGunWagon"}, {"ModifyFlatStats", "ATK_RANGE=1"}});
    Begin();
    const Ref<Character> wagon = Place("DiskGunWagon", {0, 2});
    // Takes the first disk's angle as it is and expects the others 120 and 240 degrees on, so it
    // holds at any moment of the turn. The steps before it give replaced disks time to arrive.
    const auto expectOrbit = [&](float radius) {
        Step(3);
        const std::vector<Vec3> disks = PositionsOf<Disk>();
        ASSERT_THAT(disks, SizeIs(3));
        for (int i = 0; i < 3; ++i) {
            const Vec3 place =
                PointOnCircle(wagon->Position(), radius, AngleOf(disks[0] - wagon->Position()) + 120 * i);
            EXPECT_THAT(disks[i], IsNearPoint(place.x, place.y));
        }
    };
    expectOrbit(1);
    const auto angle = [&] { return AngleOf(FindFirst<Disk>()->Position() - wagon->Position()); };
    const float before = angle();
    wagon->GetTransform().SetPosition({3, 3, 0});
    RunFor(1);
    // One radian a second. The remainder takes care of a turn past the full circle: from 350 to
    // 47.3 degrees is -302.7, which becomes 57.3.
    EXPECT_NEAR(std::remainder(angle() - before, 360.f), RadToDeg, 0.1f);

    Choose("UPGRADE");
    expectOrbit(1);
    // A perk that is not the wagon's own leaves the three disks alone. The next one belongs to it
    // and adds 1 to the range, so the orbit grows from 1 to 2, and three disks in all means the
    // old ones are gone.
    EXPECT_EQ(Made("Disk"), 3);
    Choose("REACH");
    expectOrbit(2);
}

TEST_F(TrainWeaponsTest, TheFlameGunBreathesWithNoEnemyNearAndRoarsOnlyWhileAFlameBurnsInPlay) {
    Begin();
    const Ref<Character> wagon = Place("FlameGunWagon", {0, 2});
    SecondsUntil([] { return Sounding("Flame") == 1; });
    // The flame starts 0.3 below the wagon and points straight down, as there is no enemy to turn
    // to.
    EXPECT_THAT(PositionsOf<Flame>(), ElementsAre(IsNearPoint(0, 1.7f)));
    EXPECT_THAT(FindFirst<Flame>()->GetTransform().Right(), IsNearPoint(0, -1));
    Game().PauseGame();
    EXPECT_EQ(Sounding("Flame"), 0);
    Game().ResumeGame();
    Step(2);
    EXPECT_EQ(Sounding("Flame"), 1);
    // What is left of the flame after the steps above. The next wait is the silence until the
    // following one.
    EXPECT_NEAR(SecondsUntil([] { return Sounding("Flame") == 0; }), 0.47f, 0.05f);
    EXPECT_NEAR(SecondsUntil([] { return Sounding("Flame") == 1; }), 1.5f, 0.05f);
    Remove(wagon);
    EXPECT_EQ(Sounding("Flame"), 0);
}

TEST_F(TrainWeaponsTest, TheCoresTurretAndTrapFireAtOnceFromTheCoreWhenAnEnemyIsInRange) {
    Set("ExplosionBullet", {{"BaseStats", "LIFE_TIME=1"}});
    Begin();
    Choose("PERK051");
    Choose("PERK052");
    RunFor(0.5f);
    // Half a second without an enemy brings no shot, so what follows is set off by the enemy
    // coming into range.
    EXPECT_EQ(Count<Projectile>(), 0);

    // Within the turret's range but beyond the trap's. The one placed at 2 further down is near
    // enough for the trap too.
    Place("DUMMY", {0, 5});
    Step(2);
    EXPECT_THAT(PositionsOf<ExplosionBullet>(), UnorderedElementsAre(IsNearPoint(0.1f, 0), IsNearPoint(-0.1f, 0)));
    EXPECT_GT(Sounding("Rocket"), 0);
    EXPECT_THAT(Core()->Weapons()[0]->GetTransform().Right(), IsNearPoint(0, 1));
    EXPECT_EQ(Made("TrapBullet"), 0);

    Place("DUMMY", {0, 2});
    Step();
    EXPECT_THAT(PositionsOf<TrapBullet>(), ElementsAre(IsNearPoint(0, 0)));
    // The trap's weapon keeps facing along x with its target straight above, unlike the turret's,
    // which has turned to it.
    EXPECT_THAT(Core()->Weapons()[1]->GetTransform().Right(), IsNearPoint(1, 0));
    EXPECT_NEAR(SecondsUntil([] { return Made("TrapBullet") == 2; }), 2, 0.03f);
}

TEST_F(EnemyWeaponsTest, EachSitsAsksAndFiresInItsOwnWay) {
    struct Case {
        std::string weapon, owner;
        // The height at which the weapon sits on its owner.
        float y;
        /// The animations of the first three attacks, and the shots that exist before any event and after all three.
        std::string asks;
        // These count shots, not attacks. One weapon fires at the start of an attack and again on
        // its event, which makes 1 at once and 3 * 2 = 6 in all. On an owner without animations no
        // event comes, and it stays at 3.
        int atOnce, inAll;
    };
    const Case cases[]{
        {"ZombieBasicWeapon", "BigZombie", -0.2f, "Attack Attack Attack ", 0, 3},
        {"ZombieBasicWeapon", "BasicZombie", 0, "Attack Attack Attack ", 0, 3},
        {"ZombieStunWeapon", "BigZombie", 0, "Attack2 Attack2 Attack2 ", 0, 3},
        {"BigBossEnemyWeapon", "BigZombie", -0.2f, "Attack Attack2 Attack ", 0, 3},
        {"BigBossEnemyWeapon", "Plain", 0, "Attack Attack Attack ", 0, 3},
        {"NewEnemyBasicWeapon", "BasicZombie", 0, "Attack Attack Attack ", 1, 6},
        {"NewEnemyBasicWeapon", "EnemyNoAnim", 0, "Move Move Move ", 1, 3},
        {"NewExplosionWeapon", "EnemyNoAnim", 0, "Move Move Move ", 1, 3},
        {"NewSplittingBossWeapon", "Plain", 0, "Attack Attack Attack ", 0, 3},
    };
    // Its skeleton knows no "Attack2", so a weapon that takes turns between two animations has to
    // stay with "Attack".
    AddTemplate(
        "Plain",
        R"({"extends": "Zombie", "children": {"View": {"components": {"SkeletonAnimation": {"skeleton": "OneAttack"}}}}})");
    AddTemplate("OneAttack", R"({"picture": "None.svg", "bones": [], "animations": {"Move": {"duration": 1},
        "Attack": {"duration": 0.2, "events": [{"time": 0.1, "name": "Attack"}]}}})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.weapon + " on " + test.owner);
        Set(test.weapon, {{"Projectiles", "BLOW"}, {"BaseStats", "ATK_SPEED=0.99 ATK_RANGE=3"}});
        Set("THUG", {{"PrefabAddr", test.owner}, {"Weapons", test.weapon}});
        // Every case has a battle of its own, so the bullets made and the core's losses start
        // again from nothing.
        Begin();
        const Ref<Character> owner = Place("THUG", {0, 2});
        EXPECT_THAT(WeaponOf(owner)->GetTransform().LocalPosition(), IsNearPoint(0, test.y));
        Step(2);
        EXPECT_EQ(Made("BaseZombieBullet"), test.atOnce);
        std::string asks;
        // Attacks come about a second apart, so each look falls within a new one. After the third,
        // half a second is enough for its shot to land but too short for a fourth attack.
        for (int attack = 0; attack < 3; ++attack, RunFor(attack < 3 ? 1 : 0.5f)) asks += Playing(owner) + " ";
        EXPECT_EQ(asks, test.asks);
        // Each shot that lands costs the core 10, so 6 shots make 60.
        EXPECT_EQ(Lost(Core()), 10 * test.inAll);
    }
}

TEST_F(EnemyWeaponsTest, TheStunGunWaitsAFullIntervalShowsItsChargeOnceAndFiresAsSoonAsItHasATarget) {
    Begin();
    const Ref<Character> boss = Place("NewBlockingBossEnemy", {0, 9});
    // The boss is still out of range here, so the charge comes from the interval alone.
    EXPECT_NEAR(SecondsUntil([] { return Made("ChargeBullet") == 1; }), 3.02f, 0.03f);
    EXPECT_NEAR(FindFirst<ChargeBullet>()->Position().y, boss->Position().y - 0.2f, 0.05f);
    SecondsUntil([] { return Made("NewEnemyStunBullet") == 1; });
    EXPECT_NEAR(boss->Position().y, 3.7f, 0.03f) << "the range from its gun to the core's wall";
    // However long the loaded gun had to wait on the way down, the charge was not shown again.
    EXPECT_EQ(Made("ChargeBullet"), 1);
    // Now that the core is in range, the next shot comes as soon as the interval is over, with a
    // second charge before it.
    EXPECT_NEAR(SecondsUntil([] { return Made("NewEnemyStunBullet") == 2; }), 3.02f, 0.01f);
    EXPECT_EQ(Made("ChargeBullet"), 2);
}

TEST_F(EnemyWeaponsTest, TheLaserFiresOncePerAttackTicksAtItsRateAndThenLetsItsOwnerAttackAgain) {
    // Gives the attack a second event while the laser is burning. Another laser from it would add
    // its own ticks to the 30 counted below.
    Amend(
        "Skeleton",
        R"({"animations": {"Attack": {"events": [{"time": 0.1, "name": "Attack"}, {"time": 0.15, "name": "Attack"}]}}})");
    Begin();
    const Ref<Character> boss = Place("NewMiniSplittingBossEnemy", {0, 3});
    boss->SetStatValue(MOVE_SPEED, 0);
    SecondsUntil([] { return Made("SplittingBossLaser") == 1; });
    const Ref<SplittingBossLaser> laser = FindFirst<SplittingBossLaser>();
    EXPECT_THAT(laser->Position(), IsNearPoint(0.3f, 3));
    EXPECT_THAT(laser->GetTransform().Right(), IsNearPoint(0, -1));
    // A tick of 10 every 14 frames: 10 lost after 14 frames and 20 after 28.
    for (const float lost : {10, 20})
        EXPECT_NEAR(SecondsUntil([&] { return Lost(Core()) == lost; }), 14 * FrameTime, 1e-3f);
    EXPECT_EQ(Playing(boss), "Attack");
    EXPECT_EQ(Sounding("BossLaser"), 1);
    Game().PauseGame();
    EXPECT_EQ(Sounding("BossLaser"), 0);
    Game().ResumeGame();
    Step(2);
    EXPECT_EQ(Sounding("BossLaser"), 1);

    RunFor(0.5f);
    EXPECT_FALSE(laser);
    // The third tick fell in the last half second, and each of the three left a hit on the shield.
    EXPECT_EQ(Lost(Core()), 30);
    EXPECT_EQ(Made("ShieldHit"), 3);
    EXPECT_EQ(Playing(boss), "Move");
    EXPECT_EQ(Sounding("BossLaser"), 0);

    SecondsUntil([] { return Made("SplittingBossLaser") == 2; });
    // The laser is still burning here, and has to go together with its owner.
    Remove(boss);
    EXPECT_EQ(Count<SplittingBossLaser>(), 0);
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
