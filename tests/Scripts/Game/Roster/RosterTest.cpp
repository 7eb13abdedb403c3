/*
 * Builds the sheets and templates that the roster tests share, and the helpers that run them. The
 * constructor adds one row and template per class, from effects up to enemies, with small round
 * stats from which the tests derive their expected numbers. A test may then alter rows or
 * templates and calls Begin, which boots the game with them. After that the helpers remove units,
 * measure waiting times, and read lost health and playing sounds.
 */
#include "Scripts/Game/Roster/RosterTest.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

// Adds nothing to Weapon. Units that hold it can own shots and targets in a test without firing
// any of their own.
class InertWeapon : public Weapon {};

}  // namespace

// The order matters: the enemies' weapons are copies of rows that AddWeapons has added.
RosterTest::RosterTest() {
    AddEffects();
    AddProjectiles();
    AddWeapons();
    AddEnemies();
}

// Keeps template, row and roster entry under one name, so that a test can go from a roster entry
// to its row. A PrefabAddr passed in the cells is overwritten.
void RosterTest::AddClass(const std::string& sheet, const std::string& name, std::string json, Cells cells) {
    AddTemplate(name, std::move(json));
    cells["PrefabAddr"] = name;
    AddRow(sheet, name, std::move(cells));
    roster.emplace_back(sheet, name);
}

void RosterTest::AddEffects() {
    const auto add = [&](const std::string& name, const std::string& stats) {
        AddClass("Effects", name, With(name), {{"BaseStats", stats}});
    };
    add("Explode", "DMG=5 ATK_ZONE_MULTIPLY=2 LIFE_TIME=0.5");
    // Speed 4 for 0.5 seconds pushes a unit by 2, the distance that the push tests expect.
    add("LogKnockback", "MOVE_SPEED=4 DURATION=0.5");
    add("TrainKnockback", "MOVE_SPEED=4 DURATION=0.5 LIFE_TIME=999");
    add("StunAllCarriages", "DURATION=1");
    add("NewStunAllCarriages", "DURATION=1 LIFE_TIME=0.5");
    for (const char* marker : {"AeroCannonShotVFX", "ShieldHit", "ChargeBullet", "BulletIncrease"})
        add(marker, "LIFE_TIME=0.5");
    AddLike("TrainKnockback", "FX007");
    AddLike("ChargeBullet", "FX008");
    AddLike("AeroCannonShotVFX", "FX011");
    // Added as a plain row, as it has no template and is no class of its own for the roster.
    AddRow("Effects", "BUFF",
           {{"BaseStats", "DEAL_INTERVAL=1 DURATION=2.5"},
            {"ModifyFlatStats", "DMG=2"},
            {"ModifyMultiplierStats", "DMG=0.2"}});

    // The zones start inactive, each listed under the id of the perk it belongs to. The bumper's
    // place at (0, 4) is the one its test puts enemies around.
    Amend("Level", R"({
        "components": {"LevelController": {"trainKnockback": "Bumper", "pathPerkObjs": [
            {"perkId": "BuffZone", "perkObjects": ["BuffZone"]}, {"perkId": "HPRegen", "perkObjects": ["HPRegen"]},
            {"perkId": "ShieldCreator", "perkObjects": ["ShieldCreator"]}]}},
        "children": {
            "Bumper": {"extends": "TrainKnockback", "position": [0, 4]},
            "BuffZone": {"active": false, "components": {"BuffZone": {"effectId": "BUFF", "triggerRadius": 0.5}}},
            "HPRegen": {"active": false, "components": {"HPRegen": {"value": 5, "triggerRadius": 0.5}}},
            "ShieldCreator": {"active": false, "components": {"ShieldCreator": {"value": 5, "triggerRadius": 0.5}}}}})");
    // These ids must match the perkId entries above. They bypass AddClass, so they are entered in
    // the roster by hand.
    for (const char* zone : {"BuffZone", "HPRegen", "ShieldCreator"}) {
        AddRow("Perks", zone, {{"PerkTarget", "PATH"}, {"Tier", "NO1"}, {"MaxCount", "1"}});
        roster.emplace_back("Perks", zone);
    }
}

void RosterTest::AddProjectiles() {
    const auto add = [&](const std::string& name, const std::string& fields, const std::string& stats,
                         const std::string& effects = "") {
        AddClass("Projectiles", name, With(name, fields), {{"BaseStats", "DMG=10 " + stats}, {"Effects", effects}});
    };
    // An interval of 9 is longer than any life given to a lasting shot below, so such a shot hurts
    // the same enemy once, however long they touch.
    const std::string plain = "ATK_ZONE_MULTIPLY=1 ", lasting = "PIERCING=99 DEAL_INTERVAL=9 ";
    add("MachineGunBullet", "", plain + "MOVE_SPEED=10 LIFE_TIME=1");
    add("ExplosionBullet", "", plain + "MOVE_SPEED=10 LIFE_TIME=3", "Explode");
    add("Log", "", lasting + "ATK_ZONE_MULTIPLY=2 MOVE_SPEED=4 LIFE_TIME=2", "LogKnockback");
    add("Disk", R"("baseCollisionRange": 0.2)", plain + lasting + "MOVE_SPEED=1 LIFE_TIME=2");
    add("Flame", R"("baseCollisionAngle": 60)", lasting + "LIFE_TIME=0.5");
    add("TrapBullet", R"("baseCollisionRange": 0.5)", lasting + "ATK_ZONE_MULTIPLY=2 LIFE_TIME=0.5");
    // No speed and no life: this shot and the next two land at once.
    add("BaseZombieBullet", "", plain, "ShieldHit");
    add("ExplodingZombieBullet", "", plain, "ShieldHit");
    add("ZombieStunBullet", "", plain, "StunAllCarriages");
    add("DistanceZombieBullet", "", plain + "MOVE_SPEED=5 LIFE_TIME=3", "ShieldHit");
    add("SummonerBullet", "", plain + "MOVE_SPEED=5 LIFE_TIME=3", "BulletIncrease");
    add("NewEnemyStunBullet", R"("view": "Orb")", plain + "MOVE_SPEED=5 LIFE_TIME=1", "NewStunAllCarriages");
    Amend("NewEnemyStunBullet", R"({"children": {"Orb": {"components": {"SpriteRenderer": {}}}}})");
    // The short interval fits several times into 0.8 seconds, so unlike the lasting shots this one
    // can hurt the same target repeatedly.
    add("SplittingBossLaser", "", "PIERCING=99 DEAL_INTERVAL=0.21 LIFE_TIME=0.8", "ShieldHit");
}

void RosterTest::AddWeapons() {
    const auto add = [&](const std::string& name, const std::string& fields, const std::string& shots,
                         const std::string& stats) {
        AddClass("Weapons", name, With(name, fields),
                 {{"TargetFaction", "ENEMY"},
                  {"TargetStrategy", "CLOSEST"},
                  {"ProjectilePatternAddr", "Row"},
                  {"Projectiles", shots},
                  {"BaseStats", stats}});
        // The text of the fields also decides what the template needs: a mention of anim brings in
        // the animated base, and one of Muzzle the child that fireTransform names.
        if (fields.find("anim") != std::string::npos) Amend(name, R"({"extends": "Animated"})");
        if (fields.find("Muzzle") != std::string::npos)
            Amend(name, R"({"children": {"Muzzle": {"position": [0.3, 0]}}})");
    };
    const std::string anim = R"("anim": ".")", muzzle = R"("fireTransform": "Muzzle")";
    add("BasicGun", anim, "MachineGunBullet", "ATK_SPEED=0.3 ATK_RANGE=8");
    add("AeroCannon", anim, "Log", "ATK_SPEED=2 ATK_RANGE=8");
    add("Rocket", anim, "ExplosionBullet ExplosionBullet", "ATK_SPEED=2 ATK_RANGE=8");
    add("FlameGun", anim + "," + muzzle, "Flame", "ATK_SPEED=2 ATK_RANGE=2");
    add("DiskGun", "", "Disk Disk Disk", "ATK_SPEED=2 ATK_RANGE=1");
    add("CityShooter", "", "ExplosionBullet ExplosionBullet", "ATK_SPEED=2 ATK_RANGE=8");
    add("Trap", "", "TrapBullet", "ATK_SPEED=2 ATK_RANGE=2");
    add("ZombieBasicWeapon", "", "BaseZombieBullet", "ATK_SPEED=1 ATK_RANGE=0.5");
    add("BigBossEnemyWeapon", "", "BaseZombieBullet", "ATK_SPEED=1 ATK_RANGE=0.5");
    add("ZombieStunWeapon", "", "ZombieStunBullet", "ATK_SPEED=4 ATK_RANGE=3");
    add("NewEnemyBasicWeapon", "", "DistanceZombieBullet", "ATK_SPEED=1 ATK_RANGE=3");
    add("NewExplosionWeapon", "", "ExplodingZombieBullet", "ATK_SPEED=1 ATK_RANGE=0.5");
    add("NewEnemyStunWeapon", "", "NewEnemyStunBullet", "ATK_SPEED=3.01 ATK_RANGE=3");
    add("NewSplittingBossWeapon", muzzle, "SplittingBossLaser", "ATK_SPEED=2 ATK_RANGE=3");

    AddTemplate("Inert", With("InertWeapon"));
    // The range of 2 is what flames and disks fired from a POST go by in the shot tests.
    AddLike("GUN", "INERT", {{"PrefabAddr", "Inert"}, {"BaseStats", "ATK_RANGE=2"}});
    AddLike("CAR001", "POST", {{"Weapons", "INERT"}});
    AddLike("DUMMY", "THUG", {{"Weapons", "INERT"}});
    // Each gun gets a wagon that carries it and a perk that adds this wagon, so
    // Choose("BasicGunPerk") puts a BasicGunWagon on the train.
    for (const std::string gun : {"BasicGun", "AeroCannon", "Rocket", "FlameGun", "DiskGun"}) {
        AddLike("CAR001", gun + "Wagon", {{"Weapons", gun}});
        AddLike("GUN_WAGON", gun + "Perk", {{"Owner", gun + "Wagon"}, {"NewCharacter.News", gun + "Wagon"}});
    }

    // The core places its own weapons, and knows them and their perks by these ids.
    Amend("Core", R"({"components": {"CoreCity": {"shooterBases": ["Base"]}}, "children": {"Base": {}}})");
    AddLike("CityShooter", "CCW001");
    AddLike("Trap", "CCW002");
    AddRow("Perks", "UPGRADE", {{"PerkTarget", "CARRIAGE"}, {"Tier", "NO1"}, {"Owner", "POST"}, {"MaxCount", "9"}});
    // PERK052 is copied from this row in turn and keeps its target and owner, so a change here
    // reaches both.
    AddLike("UPGRADE", "PERK051", {{"PerkTarget", "ENGINE"}, {"Owner", "CORE"}, {"NewWeapon.News", "CCW001"}});
    AddLike("PERK051", "PERK052", {{"NewWeapon.News", "CCW002"}});
}

void RosterTest::AddEnemies() {
    // All kinds share 100 health and a speed of 1, so a unit walks one unit per second and a hit
    // of 40 leaves 60. A kind with extra fields also gets the Hand child that they name.
    const auto add = [&](const std::string& name, const std::string& weapons, const std::string& skills = "",
                         const std::string& fields = "") {
        AddClass("Characters", name, Enemy(name, fields),
                 {{"CharacterTypes", "ZOMBIE"},
                  {"Exp", "1"},
                  {"Weapons", weapons},
                  {"Skills", skills},
                  {"BaseStats", "HP=100 MOVE_SPEED=1"}});
        if (!fields.empty()) Amend(name, R"({"children": {"Hand": {"position": [0, -0.2]}}})");
    };
    // The class is that of a close-range weapon, but with another shot and a range of 3 instead of
    // 0.5.
    AddLike("ZombieBasicWeapon", "STAFF",
            {{"Projectiles", "SummonerBullet"}, {"BaseStats", "ATK_SPEED=1 ATK_RANGE=3"}});
    AddLike("ZombieBasicWeapon", "BELLY", {{"Projectiles", "ExplodingZombieBullet"}});
    add("BasicZombie", "STAFF", "Summon");
    add("BigZombie", "BigBossEnemyWeapon", "", R"("posAttack": "Hand")");
    add("BlockingZombie", "ZombieStunWeapon");
    add("ExplodingZombie", "BELLY");
    add("MiniSummonZombie", "ZombieBasicWeapon");
    add("EnemyNoAnim", "NewEnemyBasicWeapon");
    add("NewBlockingBossEnemy", "NewEnemyStunWeapon", "", R"("posGun": "Hand")");
    add("NewExplodingEnemy", "NewExplosionWeapon");
    add("NewFastEnemy", "ZombieBasicWeapon");
    add("NewMiniSplitEnemy", "NewExplosionWeapon");
    add("NewSplitBossEnemy", "NewEnemyBasicWeapon", "Split");
    add("NewSplitEnemy", "NewEnemyBasicWeapon", "Split");
    add("NewMiniSplittingBossEnemy", "NewSplittingBossWeapon");
    add("NewStrongEliteEnemy", "ZombieBasicWeapon");
    add("SplitZombie", "ZombieBasicWeapon", "BossSplit");

    // The second attack of these two strikes, where that of the others casts.
    AddTemplate("Striker", R"({"picture": "None.svg", "bones": [], "animations": {
        "Move": {"duration": 1}, "Idle": {"duration": 1}, "Hit": {"duration": 0.2},
        "Attack": {"duration": 0.2, "events": [{"time": 0.1, "name": "Attack"}]},
        "Attack2": {"duration": 0.2, "events": [{"time": 0.1, "name": "Attack"}]}}})");
    for (const char* striker : {"BigZombie", "BlockingZombie"})
        Amend(striker, R"({"children": {"View": {"components": {"SkeletonAnimation": {"skeleton": "Striker"}}}}})");

    const auto addSkill = [&](const std::string& name, const std::string& time, const std::string& minions) {
        AddClass("Skills", name, With(name),
                 {{"TargetFaction", "ENEMY"},
                  {"TargetStrategy", "CLOSEST"},
                  {"ActiveTime", time},
                  {"NewCharacter.News", minions},
                  {"BaseStats", "ATK_RANGE=3 COOLDOWN=2.5"}});
    };
    // Each name in the list is one minion, so this makes three at a time. The two splits below
    // wait for a death instead, and an enemy that merely leaves makes none.
    addSkill("Summon", "ON_COOLDOWN_OVER", "MiniSummonZombie MiniSummonZombie MiniSummonZombie");
    addSkill("Split", "ON_CHARACTER_DEATH", "NewMiniSplitEnemy NewMiniSplitEnemy");
    addSkill("BossSplit", "ON_CHARACTER_DEATH", "NewMiniSplittingBossEnemy NewMiniSplittingBossEnemy");
}

void RosterTest::Begin() {
    Boot();
    // Has to happen before a unit with an INERT weapon is built, and again on each Begin, which
    // some tests call several times.
    TypeRegistry::Get().Add<InertWeapon>();
    Spawn(R"({"extends": "Services/Audio.prefab"})");
    StartGame();
    Resume();
}

void RosterTest::Remove(Ref<Character> unit) {
    // The step lets the removal take effect, so that counts and searches made right afterwards no
    // longer find the unit.
    Destroy(unit);
    Step();
}

// Throws when the wait runs out, so callers that ignore the result still fail instead of going on
// in a wrong state. The clock runs on in a pause, which is how effects are timed there.
float RosterTest::SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    if (!RunUntil(condition)) throw std::runtime_error("What the test waited for never happened");
    return static_cast<float>(Time::Now() - start);
}

// Assumes a full health of 1000, so 982 left means 18 lost. For the roster's enemies with their
// 100 it would report 900 while unhurt; tests read Hp for those.
float RosterTest::Lost(Ref<Character> unit) { return 1000 - (unit == Level().Core() ? Core()->CurHp() : Hp(unit)); }

int RosterTest::Sounding(std::string_view name) {
    // IsPlaying comes first, so a silent source is not asked for its clip. Part of the address is
    // enough for a match.
    return static_cast<int>(std::ranges::count_if(FindAll<AudioSource>(), [&](Ref<AudioSource> source) {
        return source->IsPlaying() && source->Clip()->Address().find(name) != std::string::npos;
    }));
}

}  // namespace Qorbel::Lumvark::Gameplay
