/*
 * Checks what effects do to enemies, wagons and the engine once the level's spawner has made them:
 * blasts, pushes, stuns and timed visuals. Rows and templates are changed first, then Begin boots
 * the game, units are placed, and Cause fires a carrier shot and waits for the effect that it
 * owns. The tests then advance game time and read lost health, positions, components or the
 * enabled state. Several pause the game first, as those effects must run on through a pause.
 */
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/Effect.h"
#include "Scripts/Game/Effects/ExecuteKnockback.h"
#include "Scripts/Game/Effects/ExecuteStun.h"
#include "Scripts/Game/Roster/RosterTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;

// Effects made here belong to a shot, so the fixture adds a row for one that just carries them. It
// copies Log, which exists by then because the base constructor runs first.
class EffectsTest : public RosterTest {
protected:
    /// An effect of a shot that the unit has fired along x and that hits nothing itself.
    template <class... Angle>
    Ref<Effect> Cause(Ref<Character> unit, const std::string& id, Vec2 where, Angle... angle) {
        const Ref<Projectile> shot = Shoot(unit, "DUD", Vec3{1, 0, 0});
        return Await(Level().Spawner()->CreateEffect(Sheets().Effects.At(id), shot, {where, 0}, angle...));
    }
    // A stun shows as a disabled component, so one check serves wagons, weapons and the engine.
    static bool IsStunned(Ref<Component> victim) { return !victim->IsEnabled(); }

    EffectsTest() { AddLike("Log", "DUD", {{"Effects", ""}, {"BaseStats", "LIFE_TIME=9"}}); }
};

TEST_F(EffectsTest, ABlastHurtsEachEnemyInItsZoneOnceWithTheShootersBonusesWhileItsShotExists) {
    // Gives each unit a second collider. A blast that counted colliders instead of enemies would
    // hurt it twice.
    Amend("Unit", R"({"children": {"Tail": {"layer": "Zombies", "components": {"CircleCollider": {"radius": 0.1}}}}})");
    Begin();
    // The limit of the blast at x = 5 lies between 1.24 and 1.26 units from its centre, where edge
    // and outside stand.
    const Ref<Character> wagon = Place("POST", {0, 2}), middle = Place("DUMMY", {5, 0}),
                         edge = Place("DUMMY", {6.24f, 0}), outside = Place("DUMMY", {3.74f, 0});
    wagon->TempFlatStats().Set(DMG, 1);
    wagon->TempMultiplierStats().Set(DMG, 0.5f);
    wagon->TempMultiplierStats().Set(CRIT_RATE, 0.2f);
    const Ref<Effect> blast = Cause(wagon, "Explode", {5, 0});
    // Both forms hurt. Each deals (5 + 1) * 1.5 = 9, so the two together take 18.
    Cause(wagon, "Explode", {5, 0}, 45.f);
    EXPECT_EQ(Lost(middle), 18);
    EXPECT_EQ(Lost(edge), 18);
    EXPECT_EQ(Lost(outside), 0);
    blast->SetStatValue(CRIT_RATE, 0.1f);
    EXPECT_FLOAT_EQ(blast->GetStatValue(CRIT_RATE), 0.12f);

    // Without its shot the blast falls back to the plain 5 of its row, and a new effect for the
    // same dead owner comes to nothing.
    Destroy(blast->Owner());
    Step();
    EXPECT_EQ(blast->GetStatValue(DMG), 5);
    const Ref<Effect> late = Await(Level().Spawner()->CreateEffect(blast->Data(), blast->Owner(), {5, 0, 0}));
    Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(Lost(middle), 18);
}

TEST_F(EffectsTest, EachFormSetsEachEffectUpOrNotAndTheyAgeDuringAPause) {
    struct Case {
        std::string id;
        /// In the owner, angle and ownerless forms; below 0 for a form that the class is not made with.
        float lives[3];
    };
    // Where a form sets the effect up, 0.5 is the LIFE_TIME of its row. A 0 means that the effect
    // is gone at once, as for ChargeBullet, whose owner form ignores that LIFE_TIME.
    const Case cases[]{
        {"Explode", {0.5f, 0.5f, -1}},
        {"LogKnockback", {0, 0, -1}},
        {"StunAllCarriages", {0, -1, -1}},
        {"NewStunAllCarriages", {0.5f, 0.5f, -1}},
        {"AeroCannonShotVFX", {0.5f, 0.5f, 0.5f}},
        {"ShieldHit", {0.5f, 0.5f, 0.5f}},
        {"ChargeBullet", {0, 0.5f, 0.5f}},
        {"BulletIncrease", {0, 0.5f, 0.5f}},
    };
    Begin();
    const Ref<Character> wagon = Place("POST", {0, 2});
    // An effect whose age stood still in the pause would never end, and SecondsUntil would throw.
    Game().PauseGame();
    for (const auto& [id, lives] : cases) {
        for (int form = 0; form < 3; ++form) {
            if (lives[form] < 0) continue;
            const Ref<Effect> effect = form == 0 ? Cause(wagon, id, {1, 1})
                                       : form == 1
                                           ? Cause(wagon, id, {1, 1}, 30.f)
                                           : Await(Level().Spawner()->CreateEffect(Sheets().Effects.At(id), {1, 1, 0}));
            if (lives[form] > 0) EXPECT_THAT(effect->Position(), IsNearPoint(1, 1)) << id << form;
            EXPECT_NEAR(SecondsUntil([&] { return !effect; }), lives[form], 0.04f) << id << form;
        }
    }
}

TEST_F(EffectsTest, ALogPushesWhatIsInItsTurnedBoxTwoUnitsAlsoInAPauseAndNeverTwiceAtOnce) {
    // The log flies along x and its box lies across that way, 2 long in y and 0.2 wide in x. From
    // (5, 0) it reaches (5, 1) but not (6, 0).
    Amend("LogKnockback", R"({"components": {"LogKnockback": {"effectRange": [2, 0.2]}}})");
    Begin();
    const Ref<Character> wagon = Place("POST", {0, 2}), inside = Place("DUMMY", {5, 1}),
                         beside = Place("DUMMY", {6, 0}), centred = Place("DUMMY", {5, 0});
    Game().PauseGame();
    Cause(wagon, "LogKnockback", {5, 0});
    // This centre is above inside and would push it down. As inside is still being pushed up by
    // the first effect, the second must be ignored.
    Cause(wagon, "LogKnockback", {5, 1.5f});
    // Exactly at the centre there is no direction to go, so the unit gets the push and yet stays.
    EXPECT_TRUE(centred->GetComponent<ExecuteKnockback>());
    RunFor(1);
    EXPECT_NEAR(inside->Position().y, 3, 0.07f);
    EXPECT_THAT(beside->Position(), IsNearPoint(6, 0));
    EXPECT_THAT(centred->Position(), IsNearPoint(5, 0));

    Cause(wagon, "LogKnockback", {5, 3.5f});
    RunFor(1);
    EXPECT_NEAR(inside->Position().y, 1, 0.01f);
}

TEST_F(EffectsTest, ALogsBoxIsTurnedAsItsLogInTheWorldAlsoWhenTheLogEndedWhileThePushLoaded) {
    enum class End { Flying, Alone, WithItsParent };
    Amend("LogKnockback", R"({"components": {"LogKnockback": {"effectRange": [2, 0.2]}}})");
    Begin();
    const Ref<Character> wagon = Place("POST", {0, 2});
    for (const End end : {End::Flying, End::Alone, End::WithItsParent}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Both stand 0.8 from the centre, one along the long side of the box and one along the
        // short side. A box that is wrong by 90 degrees would swap the two results.
        const Ref<Character> inside = Place("DUMMY", {5, 0.8f}), beside = Place("DUMMY", {5.8f, 0});
        const Pin<Projectile> log(Shoot(wagon, "DUD", Vec3{1, 0, 0}));
        // Under a turned parent, the log keeps its turn in the world and its own turn is another.
        const Ref<SceneObject> parent = Spawn(R"({"rotation": 90})");
        log->GetTransform().SetParent(parent);
        if (end != End::Flying) {
            if (end == End::Alone) Destroy(log);
            else Destroy(parent);
            Step();
        }
        Await(Level().Spawner()->CreateEffect(Sheets().Effects.At("LogKnockback"), log, {5, 0, 0}));
        EXPECT_TRUE(inside->GetComponent<ExecuteKnockback>());
        EXPECT_FALSE(beside->GetComponent<ExecuteKnockback>());
        Remove(inside);
        Remove(beside);
        Destroy(parent);
    }
}

TEST_F(EffectsTest, TheBumperPushesZombiesButNotBossesAndOnlyWhileTheEngineIsShown) {
    AddTemplate("Boss", R"({"extends": "Zombie", "layer": "Bosses"})");
    AddLike("DUMMY", "BOSS", {{"PrefabAddr", "Boss"}});
    Begin();
    const Ref<Character> zombie = Place("DUMMY", {0.5f, 4}), boss = Place("BOSS", {-0.5f, 4});
    // The bumper sits at (0, 4), between the two, and does nothing until the engine is shown.
    RunFor(0.2f);
    EXPECT_THAT(zombie->Position(), IsNearPoint(0.5f, 4));
    Level().ShowEngine();
    Step();
    EXPECT_EQ(Playing(zombie), "Hit");
    RunFor(1);
    EXPECT_NEAR(zombie->Position().x, 2.5f, 0.07f);
    EXPECT_EQ(Playing(zombie), "Move");
    EXPECT_THAT(boss->Position(), IsNearPoint(-0.5f, 4));
}

TEST_F(EffectsTest, EachStunWorksFromOneFormOnlyIsNotExtendedAndEndsDuringAPause) {
    struct Case {
        std::string id;
        bool withAngle, wagons, engine;
    };
    // Each effect stuns in one form and must leave everything alone in the other. StunAllCarriages
    // also takes the engine.
    const Case cases[]{{"StunAllCarriages", false, true, true},
                       {"StunAllCarriages", true, false, false},
                       {"NewStunAllCarriages", false, false, false},
                       {"NewStunAllCarriages", true, true, false}};
    Begin();
    const Ref<Character> enemy = Place("THUG", {0, 5}), first = Place("POST", {0, 2}), second = Place("POST", {2, 0});
    Game().PauseGame();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.id + (test.withAngle ? " with an angle" : ""));
        for (int twice = 0; twice < 2; ++twice) {
            test.withAngle ? Cause(enemy, test.id, {}, 0.f) : Cause(enemy, test.id, {});
            RunFor(0.4f);
            for (const Ref<Character>& wagon : {first, second}) EXPECT_EQ(IsStunned(wagon), test.wagons);
            EXPECT_EQ(IsStunned(Level().Engine()), test.engine);
        }
        // The first stun of 1 second has run for 0.8 by now, so 0.2 is left. Had the second one
        // renewed it, 0.6 would be.
        EXPECT_NEAR(SecondsUntil([] { return Count<ExecuteStun>() == 0; }), test.wagons ? 0.2f : 0, 0.06f);
        EXPECT_FALSE(IsStunned(first) || IsStunned(WeaponOf(first)) || IsStunned(Level().Engine()));
    }
}

TEST_F(EffectsTest, AStunnedTrainStandsAndHoldsItsFireButStillReceivesItsPerks) {
    AddLike("UPGRADE", "SECOND_GUN",
            {{"Owner", "BasicGunWagon"}, {"NewWeapon.News", "DiskGun"}, {"ModifyFlatStats", "ATK_RANGE=1"}});
    AddRow("Perks", "WISDOM",
           {{"PerkTarget", "ENGINE"}, {"Tier", "NO1"}, {"ModifyMultiplierStats", "EXP_MULTIPLY=0.5"}});
    Begin();
    Choose("BasicGunPerk");
    const Ref<Character> wagon = Level().Carriages().at(0), enemy = Place("THUG", {0, 5});
    // Both perks are chosen while the stun lasts and count all the same: the range becomes 8 + 1 =
    // 9 and the engine's multiplier 1 + 0.5 = 1.5.
    Cause(enemy, "StunAllCarriages", {});
    Choose("SECOND_GUN");
    Choose("WISDOM");
    EXPECT_EQ(WeaponOf(wagon)->GetStatValue(ATK_RANGE), 9);
    EXPECT_EQ(Level().Engine()->EXPMultiply(), 1.5f);

    RunFor(0.2f);  // an attack that had begun is carried through
    const Vec3 place = wagon->Position();
    const int bullets = Made("MachineGunBullet");
    // This ends at 0.9 seconds, still inside the stun of 1 second. The next 0.7 lead to 1.6, well
    // past it.
    RunFor(0.7f);
    EXPECT_EQ(wagon->Position(), place);
    EXPECT_EQ(Made("MachineGunBullet"), bullets);
    EXPECT_EQ(Made("Disk"), 0);

    RunFor(0.7f);
    EXPECT_NE(wagon->Position(), place);
    EXPECT_GT(Made("MachineGunBullet"), bullets);
    EXPECT_EQ(Made("Disk"), 3);
}

TEST_F(EffectsTest, AStunsVisualEndsWithItAlsoWhenItArrivesLate) {
    AddTemplate(TravuneAddr::VFX_STUN, With("ParticleSystem"));
    options.slowLoads = 20;
    Begin();
    const Ref<Character> wagon = Place("POST", {0, 2});
    // A stun of 0 seconds can end before its slowly loaded visual is there. One that arrives
    // afterwards must not stay on the wagon.
    for (const float seconds : {1.f, 0.f, 0.f, 0.f}) {
        Await(wagon->GetObject().AddComponent<ExecuteStun>()->Initialize({{DURATION, seconds}}));
        Step();
        EXPECT_EQ(PositionsOf<ParticleSystem>(), std::vector(seconds > 0 ? 1 : 0, wagon->Position()));
        RunFor(seconds);
        EXPECT_EQ(Count<ParticleSystem>(), 0);
    }
}

TEST_F(EffectsTest, ATimedVisualEndsAfterItsLifetimeEvenInAPauseAndWithNoneNever) {
    Begin();
    Game().PauseGame();
    // With no value given the lifetime is 2 seconds, while 0 makes the visual stay.
    const Ref<SceneObject> timed = Spawn(With("DisableObjectWhenPSDone")),
                           lasting = Spawn(With("DisableObjectWhenPSDone", R"("lifetime": 0)"));
    EXPECT_NEAR(SecondsUntil([&] { return !timed; }), 2, 0.02f);
    EXPECT_TRUE(lasting);
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
