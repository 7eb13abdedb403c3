/*
 * Checks the shots of the train and of the enemies: what their shapes reach, how often they hurt,
 * and what becomes of them when a target or shooter disappears or an effect loads slowly. Most
 * tests fire with Shoot from a unit whose own weapon is inert, let time run and compare lost
 * health. The sheet values come from the roster fixture, so a change there shifts the figures
 * here. Tests that loop over cases call Begin again for a fresh level.
 */
#include "Platform/Render/Camera.h"
#include "Platform/Render/TrailRenderer.h"
#include "Scripts/Game/Effects/ExecuteStun.h"
#include "Scripts/Game/Effects/Markers.h"
#include "Scripts/Game/Roster/RosterTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using TrainShotsTest = RosterTest;
using EnemyShotsTest = RosterTest;

constexpr Vec3 Rightward{1, 0, 0};

TEST_F(TrainShotsTest, EachHitsWhatItsShapeReachesAndNothingElse) {
    struct Case {
        std::string shot;
        Vec3 direction;
        /// From the wagon. The enemies have a radius of 0.01.
        std::vector<Vec2> hit, missed;
    };
    // The points sit on either side of each limit. A bullet stops at its first enemy, so (3, 0)
    // behind (2, 0.1) is spared. A log flies 4 * 2 = 8 units and pierces. A disk sweeps a ring 0.2
    // to either side of radius 2, which with the enemy's 0.01 reaches 2.2 but not 2.22. A flame of
    // 60 degrees covers 30 to each side, up to the range of 2. A trap reaches 0.5 * 2 = 1, yet
    // hurts nobody while just one enemy is inside, as its first row shows.
    const Case cases[]{
        {"MachineGunBullet", Rightward, {{2, 0.1f}}, {{1, 0.12f}, {3, 0}}},
        {"MachineGunBullet", Vec3{0}, {}, {{0, 0}}},
        {"Log", Rightward, {{2, 0.3f}, {2, -0.3f}, {7, 0}}, {{1, 0.32f}, {8.5f, 0}}},
        {"Disk", Vec3{0}, {{2.1f, 0}, {1.9f, 0}, {0, 2.2f}}, {{0, 2.22f}, {0, 1.78f}, {-2, 0}}},
        {"Flame", Vec3{0}, {DirectionOf(29), DirectionOf(-29), {2, 0}}, {DirectionOf(31), {2.02f, 0}, {-1, 0}}},
        {"TrapBullet", Rightward, {}, {{0.7f, 0}, {0, 1.1f}}},
        {"TrapBullet", Rightward, {{0.7f, 0}, {0, 0.9f}}, {{0, -1.1f}}},
    };
    Amend("Unit", R"({"components": {"CircleCollider": {"radius": 0.01}}})");
    // A blast would add 5 to the 10 expected below, so this also shows that the bullet makes no
    // use of its effect.
    Set("MachineGunBullet", {{"Effects", "Explode"}});
    // The log's usual push would move enemies away from the points under test.
    Set("Log", {{"Effects", ""}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shot);
        Set(test.shot, {{"HitVFXAddr", "Puff"}});
        Begin();
        for (const Vec2& point : test.hit) Place("DUMMY", point);
        for (const Vec2& point : test.missed) Place("DUMMY", point);
        const Ref<Projectile> shot = Shoot(Place("POST", {0, 0}), test.shot, test.direction);
        RunFor(2.1f);
        EXPECT_FALSE(shot);
        // Relies on Enemies giving the units in the order of placing, those to be hit first.
        for (size_t i = 0; const Ref<Character>& enemy : Enemies())
            EXPECT_EQ(Lost(enemy), i++ < test.hit.size() ? 10 : 0) << PrintToString(enemy->Position());
        EXPECT_EQ(Made("DisableObjectWhenPSDone") > 0, !test.hit.empty()) << "the hit visual";
    }
}

TEST_F(TrainShotsTest, AFlameGrowsWithItsRangeAndSparesWhatIsOffScreen) {
    Begin();
    Spawn(With("Camera", R"("main": true, "orthographicSize": 7)"));
    const Ref<Character> wagon = Place("POST", {0, 7});
    // The range grows from 2 to 3, hence the scale of 3 / 2 = 1.5. Both enemies are inside it, and
    // only the screen's upper limit at y = 7 separates them.
    wagon->TempFlatStats().Set(ATK_RANGE, 1);
    const Ref<Character> seen = Place("DUMMY", {3, 6.9f}), unseen = Place("DUMMY", {3, 7.1f});
    EXPECT_FLOAT_EQ(Shoot(wagon, "Flame", Vec3{0})->GetTransform().LocalScale().x, 1.5f);
    Step();
    EXPECT_EQ(Lost(seen), 10);
    EXPECT_EQ(Lost(unseen), 0);
}

TEST_F(TrainShotsTest, ALogThatEndsWhileItsEffectsLoadStillHurtsEachEnemyOnce) {
    // A life of 2 seconds ends the log within the run below, and an interval of 9 leaves room for
    // a single hit on the same enemy.
    Set("Log", {{"BaseStats", "DMG=10 ATK_ZONE_MULTIPLY=2 DEAL_INTERVAL=9 MOVE_SPEED=1 LIFE_TIME=2"}});
    Amend("Log", R"({"components": {"Log": {"trailRenderer": ["."]}, "TrailRenderer": {"widthMultiplier": 0.4}}})");
    options.slowLoads = 20;
    Begin();
    const Ref<Character> enemy = Place("DUMMY", {0.5f, 3});
    const Ref<Projectile> log = Shoot(Place("POST", {0, 3}), "Log", Rightward);
    EXPECT_FLOAT_EQ(log->GetComponent<TrailRenderer>()->widthMultiplier, 0.8f);
    RunFor(2);
    ASSERT_GT(Made("LogKnockback"), 1) << "several frames of contact were waiting";
    EXPECT_EQ(Lost(enemy), 10);
}

TEST_F(TrainShotsTest, AShellLandsOnceWhereItsTargetWasInEitherFormHoweverSlowItsBlast) {
    options.slowLoads = 20;
    Begin();
    const Ref<Character> wagon = Place("POST", {0, 2}), bystander = Place("DUMMY", {1, 6});
    for (int shells = 1; shells <= 6; ++shells) {
        const Ref<Character> target = Place("DUMMY", {0, 6});
        // Odd shells get the character and even ones its transform. The target is removed right
        // after the shot, so the shell has to remember the place.
        const Ref<Projectile> shell = shells % 2 ? Shoot(wagon, "ExplosionBullet", target)
                                                 : Shoot(wagon, "ExplosionBullet", Ref(target->GetTransform()));
        Remove(target);
        RunFor(1.5f);
        EXPECT_FALSE(shell);
        EXPECT_EQ(Made("Explode"), shells);
        EXPECT_EQ(Lost(bystander), 5 * shells);
    }
}

TEST_F(TrainShotsTest, AShellBlastsAndThenHurtsWhatItTouchesButNotTheSameEnemyTwiceInARow) {
    Set("ExplosionBullet", {{"BaseStats", "DMG=10 ATK_ZONE_MULTIPLY=1 PIERCING=9 LIFE_TIME=9"}});
    Begin();
    const Ref<Character> a = Place("DUMMY", {0, 3}), b = Place("DUMMY", {5, 3}), wagon = Place("POST", {0, 3});
    const Heard<GameEvents::OnTakenDamage> hits;
    // This shell has no speed and stays on a. Blast and touch cost a 5 + 10 = 15, the first swap
    // costs b the same, and the second brings a back for another 15, which makes 30. An enemy that
    // just stays in touch is not hurt again.
    Shoot(wagon, "ExplosionBullet", b);
    Step(5);
    ASSERT_THAT(hits, SizeIs(2));
    EXPECT_EQ(hits[0].Damage, 5);
    EXPECT_EQ(Sounding("Explosion"), 1);
    for (int swaps = 0; swaps < 2; ++swaps) {
        const Vec3 place = a->Position();
        a->GetTransform().SetPosition(b->Position());
        b->GetTransform().SetPosition(place);
        Step(5);
    }
    EXPECT_EQ(Lost(a), 30);
    EXPECT_EQ(Lost(b), 15);
}

TEST_F(EnemyShotsTest, EachLandsOnceWithItsEffectTurnedAwayFromTheWallEvenAfterItsShooterHasDied) {
    struct Case {
        std::string shot;
        Vec2 effectAt;
        float tolerance, angle;
    };
    // Shots without a speed land at once and have an exact place; the flying ones stop near y =
    // 0.56 and get a wider tolerance. An angle of 90 points up, away from the core.
    const Case cases[]{
        {"BaseZombieBullet", {0, 2}, 1e-3f, 90},   {"ExplodingZombieBullet", {0, 2}, 1e-3f, 90},
        {"ZombieStunBullet", {0, 100}, 1e-3f, 0},  {"DistanceZombieBullet", {0, 0.56f}, 0.05f, 90},
        {"SummonerBullet", {0, 0.56f}, 0.05f, 90}, {"NewEnemyStunBullet", {0, 0.56f}, 0.05f, 90},
    };
    options.slowLoads = 20;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shot);
        Set(test.shot, {{"Effects", "ShieldHit"}});
        Begin();
        const Ref<Character> shooter = Place("THUG", {0, 2});
        // The shot is not waited for, so its shooter is destroyed while it is still loading.
        Level()
            .Spawner()
            ->CreateProjectile(Sheets().Projectiles.At(test.shot), WeaponOf(shooter), Level().Core(), {0, 2, 0})
            .Forget();
        Destroy(shooter);
        SecondsUntil([] { return Made("ShieldHit") > 0; });
        const Ref<ShieldHit> effect = FindFirst<ShieldHit>();
        // An instant hit is gone before its effect exists, and is still named as its owner.
        ASSERT_TRUE(effect->Owner().Get());
        EXPECT_EQ(&effect->Owner()->Data(), &Sheets().Projectiles.At(test.shot));
        EXPECT_LE(glm::distance(Vec2(effect->Position()), test.effectAt), test.tolerance);
        EXPECT_NEAR(effect->GetTransform().Angle(), test.angle, 0.1f);
        RunFor(0.6f);
        EXPECT_EQ(Lost(Core()), 10);
        EXPECT_EQ(Count<Projectile>() + Count<Effect>(), 0);
    }
}

TEST_F(EnemyShotsTest, ABlowsBlastNeverLandsAndABurstsAlwaysDoesHoweverFastItLoads) {
    for (const auto& [shot, blasts] : {std::pair{"BaseZombieBullet", false}, {"ExplodingZombieBullet", true}}) {
        for (const int slowLoads : {0, 20}) {
            SCOPED_TRACE(std::string(shot) + " with loads of up to " + std::to_string(slowLoads) + " frames");
            options.slowLoads = slowLoads;
            Set(shot, {{"Effects", "Explode"}});
            Begin();
            const Ref<Character> shooter = Place("THUG", {0, 1.2f});
            // The first blast is loaded for its shot, the later ones are there already.
            for (int shots = 1; shots <= 3; ++shots) {
                Shoot(shooter, shot, Level().Core());
                RunFor(1);
                EXPECT_EQ(Made("Explode"), shots);
                EXPECT_EQ(Count<Projectile>() + Count<Effect>(), 0);
                // A blast that lands adds 5 to the shot's 10. After three shots the core has lost
                // 45 by bursts but 30 by blows, although as many blasts were made.
                EXPECT_EQ(Lost(Core()), shots * (blasts ? 15 : 10));
            }
        }
    }
}

TEST_F(EnemyShotsTest, AWagonInTheWayTakesAHomingShotButNotAStunShotsDamage) {
    Begin();
    const Ref<Character> shooter = Place("THUG", {0, 4}), wagon = Place("POST", {0, 2});
    // Both shots end at the wagon. The first costs the core nothing, while the second still costs
    // it 10 and stuns the wagon. The losses add up, so the row with 0 has to be first.
    for (const auto& [id, lost] : {std::pair{"DistanceZombieBullet", 0}, {"NewEnemyStunBullet", 10}}) {
        const Ref<Projectile> shot = Shoot(shooter, id, Level().Core());
        SecondsUntil([&] { return !shot || shot->Position().y < 2; });
        EXPECT_FALSE(shot) << id;
        EXPECT_EQ(Lost(Core()), lost) << id;
    }
    EXPECT_TRUE(wagon->GetComponent<ExecuteStun>());
}

TEST_F(EnemyShotsTest, AStunShotGrowsHangsAndFliesAndAnyDeathOfItsShootersRowWithdrawsIt) {
    Begin();
    const Ref<Character> first = Place("THUG", {0, 9}), second = Place("THUG", {9, 0}), other = Place("DUMMY", {9, 9});
    const Ref<Projectile> shot = Shoot(first, "NewEnemyStunBullet", Level().Core());
    const auto size = [&] { return shot->View()->GetTransform().LocalScale().x; };
    EXPECT_LT(size(), 0.15f);
    EXPECT_NEAR(SecondsUntil([&] { return size() == 1; }), 0.3f, 0.04f);
    EXPECT_NEAR(SecondsUntil([&] { return shot->Position().y < 9; }), 0.5f, 0.04f);
    Hit(other, 1000);
    // By now the shot is about 1.6 seconds old, with a LIFE_TIME of 1, but it has flown for only
    // 0.8 of them. The death of other, from a different row, has not withdrawn it.
    RunFor(0.8f);
    ASSERT_TRUE(shot) << "its life only runs while it flies";
    Hit(second, 1000);
    Step();
    EXPECT_FALSE(shot);
}

TEST_F(EnemyShotsTest, AShotWhoseTargetIsGoneEndsQuietly) {
    Begin();
    const Ref<Character> shooter = Place("THUG", {0, 9});
    // Walking through the roster covers a projectile class as soon as the fixture adds it.
    for (const auto& [sheet, id] : roster) {
        if (sheet != "Projectiles") continue;
        for (const bool goneFirst : {true, false}) {
            const Ref<Character> target = Place("DUMMY", {5, 9});
            if (goneFirst) Remove(target);
            const Ref<Projectile> shot = Shoot(shooter, id, target);
            Remove(target);
            RunFor(2.1f);
            EXPECT_FALSE(shot) << id;
        }
    }
    EXPECT_EQ(Lost(Core()), 0);
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
