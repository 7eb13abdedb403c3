// The rows and templates that every battle test starts from.
#include "Scripts/Game/BattleTest.h"

namespace Qorbel::Lumvark::Gameplay {

// The text is spliced in unescaped, so `fields` must already be valid JSON members. With("Gun",
// "\"a\": 1") gives {"components": {"Gun": {"a": 1}}}.
std::string BattleTest::With(const std::string& component, const std::string& fields) {
    return R"({"components": {")" + component + R"(": {)" + fields + "}}}";
}

// The "view" field is written first, so other fields need a comma before them and an empty string
// must add none. "View" names the child that comes from "Unit".
std::string BattleTest::Enemy(const std::string& component, const std::string& fields) {
    return R"({"extends": "Unit", "layer": "Zombies", "components": {")" + component + R"(": {"view": "View")" +
           (fields.empty() ? "" : ", " + fields) + "}}}";
}

// Runs from the constructor, so a test body can still replace or amend all of this before `Boot`.
// Templates are kept as text and may name ones added further down. Rows are stricter: `AddLike`
// needs its model to be there already.
void BattleTest::AddStandardContent() {
    // Each screen carries a StandInScene, which notes the result it is given. That type is
    // registered in `Boot`, after the plugin and game types.
    for (const std::string name : {"Battle", "PopupPerks", "PopupEnd"})
        AddTemplate("Scenes/" + name + ".scene", R"({"children": {")" + name + R"(": {
            "components": {"YwRoot": {}, "StandInScene": {}},
            "children": {"Canvas": {"components": {"Canvas": {}, "CanvasScaler": {}}}}}}})");
    AddTemplate("GameManager", R"({
        "components": {"GameManager": {"gameContainer": "Container", "talentCards": "Cards"}},
        "children": {"Container": {}}})");
    // This card takes index 0, so the first one from `AddOwnedCard` gets index 1.
    AddTemplate("Cards", R"({"type": "TalentsCardData", "talentCardItems": [{"cardIndex": 0, "target": "ENGINE"}]})");

    // The core stands at the origin, the track has a radius of 2, and enemies enter from 5 away.
    AddTemplate("Level", R"({
        "components": {"LevelController": {"engine": "Engine", "spawner": "Spawner", "grid": "Grid",
                                           "perkSelecter": "Perks", "circlePath": "Track"}},
        "children": {"Engine": {"components": {"Engine": {}}},
                     "Spawner": {"components": {"Spawner": {"spawnerSO": "SpawnArea"}}},
                     "Grid": {"components": {"GridController": {}}},
                     "Perks": {"components": {"PerkSelecter": {}}},
                     "Orbs": {"components": {"ExpController": {"expPrefab": "Orb"}}}}})");
    AddTemplate("Track", R"({"type": "CirclePathSettings"})");
    AddTemplate("SpawnArea", R"({"type": "Spawner_SO"})");
    AddTemplate(SpawnPatternAddr::PATH_W_SPAWN_PATTERN, R"({"type": "WSpawnPattern"})");
    AddTemplate(SpawnPatternAddr::PATH_V_SPAWN_PATTERN, R"({"type": "VSpawnPattern"})");
    AddTemplate(SpawnPatternAddr::PATH_LINE_SPAWN_PATTERN, R"({"type": "LineSpawnPattern"})");
    AddTemplate("Row", R"({"type": "LinePattern", "space": 0.2})");
    AddTemplate("Orb", R"({"components": {"SpriteRenderer": {}, "ExpItem": {"view": "."}}})");
    for (const char* address : {"Puff", TravuneAddr::VFX_STUN, TravuneAddr::VFX_BUFF_ATK, TravuneAddr::VFX_BUFF_CD})
        AddTemplate(address, R"({"components": {"ParticleSystem": {}, "DisableObjectWhenPSDone": {"lifetime": 0.5}}})");

    // Both attacks raise their event at 0.1, halfway through. Tests that time a blow count on this
    // delay between the start of an attack and its effect.
    AddTemplate("Skeleton", R"({"picture": "None.svg", "bones": [], "animations": {
        "Move": {"duration": 1}, "Idle": {"duration": 1}, "Hit": {"duration": 0.2},
        "Attack": {"duration": 0.2, "events": [{"time": 0.1, "name": "Attack"}]},
        "Attack2": {"duration": 0.2, "events": [{"time": 0.1, "name": "Skill"}]}}})");
    AddTemplate("Animated", With("SkeletonAnimation", R"("skeleton": "Skeleton", "animation": "Move")"));
    // The collider sits on the unit itself and the view is its child, hence ".." for the collider
    // and "." for the animation that "Animated" puts on the view.
    AddTemplate("Unit", R"({"components": {"CircleCollider": {"radius": 0.25}}, "children": {
        "View": {"extends": "Animated", "components": {"CharacterView": {"anim": ".", "colli": ".."}}}}})");
    AddTemplate("Core", R"({"layer": "Core", "components": {"CoreCity": {}, "CircleCollider": {"radius": 0.5}}})");
    AddTemplate("Wagon",
                R"({"layer": "Carriages", "components": {"Carriage": {}, "CircleCollider": {"radius": 0.2}}})");
    AddTemplate("Zombie", Enemy("BasicZombie"));
    AddTemplate("Gun", R"({"extends": "Animated", "components": {"BasicGun": {"anim": "."}}})");
    AddTemplate("Bullet", With("MachineGunBullet"));
    AddTemplate("Claw", With("ZombieBasicWeapon"));
    AddTemplate("Blow", With("BaseZombieBullet"));

    // The thresholds lie far above the 1 Exp of a ZOMBIE, so a few kills do not bring up a perk
    // popup in the middle of a test.
    AddRow("Levels", "LEVEL",
           {{"PrefabAddr", "Level"}, {"Core", "CORE"}, {"ExpThreshold", "1000 1000"}, {"Rewards", "GOLD=100"}});
    AddLike("LEVEL", "NEXT_LEVEL");

    AddRow("Characters", "CORE", {{"PrefabAddr", "Core"}, {"CharacterTypes", "CORE"}, {"BaseStats", "HP=1000"}});
    // The weapon is named before its row is added. This is fine, as cells are plain text until the
    // sheets are loaded.
    AddRow("Characters", "CAR001", {{"PrefabAddr", "Wagon"}, {"CharacterTypes", "CARRIAGE"}, {"Weapons", "GUN"}});
    AddRow("Characters", "ZOMBIE",
           {{"PrefabAddr", "Zombie"},
            {"CharacterTypes", "ZOMBIE"},
            {"Exp", "1"},
            {"Weapons", "CLAW"},
            {"BaseStats", "HP=20 MOVE_SPEED=1"}});
    // A target that lasts and does not strike back. BaseStats is replaced as a whole, so the
    // MOVE_SPEED of the model is dropped along with its HP.
    AddLike("ZOMBIE", "DUMMY", {{"Weapons", ""}, {"BaseStats", "HP=1000"}});

    // ATK_SPEED is the seconds between attacks.
    AddRow("Weapons", "GUN",
           {{"PrefabAddr", "Gun"},
            {"TargetFaction", "ENEMY"},
            {"TargetStrategy", "CLOSEST"},
            {"ProjectilePatternAddr", "Row"},
            {"Projectiles", "BULLET"},
            {"BaseStats", "ATK_SPEED=0.5 ATK_RANGE=8"}});
    // TargetFaction stays ENEMY, which for the zombie that holds the claw means the core's side.
    // The range of 0.3 adds to the core's radius of 0.5, so a zombie stops 0.8 from the origin.
    AddLike("GUN", "CLAW",
            {{"PrefabAddr", "Claw"}, {"Projectiles", "BLOW"}, {"BaseStats", "ATK_SPEED=1 ATK_RANGE=0.3"}});
    // Damage of 10 is the base from which tests work out cards and perks. At speed 20 for 1 second
    // a bullet gets 20 far, well past the gun's range of 8.
    AddRow("Projectiles", "BULLET",
           {{"PrefabAddr", "Bullet"}, {"BaseStats", "DMG=10 MOVE_SPEED=20 LIFE_TIME=1 ATK_ZONE_MULTIPLY=1"}});
    AddRow("Projectiles", "BLOW", {{"PrefabAddr", "Blow"}, {"BaseStats", "DMG=10"}});

    // Choosing this perk is how tests get a wagon. It can be taken repeatedly, and each time adds
    // another CAR001 with its gun.
    AddRow("Perks", "GUN_WAGON",
           {{"PerkTarget", "CORE"},
            {"Tier", "NO0"},
            {"Owner", "CAR001"},
            {"MaxCount", "9"},
            {"NewCharacter.News", "CAR001"}});
}

}  // namespace Qorbel::Lumvark::Gameplay
