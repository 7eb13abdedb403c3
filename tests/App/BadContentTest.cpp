#include <gtest/gtest-spi.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "App/Boot.h"
#include "App/ContentCheck.h"
#include "Platform/Assets/ContentFolder.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Support/RuntimeTest.h"
#include "drive/Autoplay.h"

using namespace Platform;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// A change to the first match of a pattern in a shipped file. Without a pattern the file is removed, or, with a
/// replacement, written anew where there is none.
struct Edit {
    std::string file, pattern, replacement;
};

/// An edit, what the refusal must say, and any further edits that it takes to bring the mistake about. `standsOn`
/// names a fact of the shipped content beyond the edits that the mistake needs.
struct Mistake {
    std::string file, pattern, replacement;
    std::vector<std::string> words;
    std::vector<Edit> also = {};
    std::string standsOn = {};
};

Mistake InSheet(const std::string& sheet, std::string pattern, std::string replacement, std::string word,
                std::string standsOn = {}) {
    const std::string file = "Sheets/" + sheet + ".csv";
    return {file, std::move(pattern), std::move(replacement), {file, std::move(word)}, {}, std::move(standsOn)};
}

/// How many cards the shipped content has, which is the author's to change; 0 when it cannot be read.
const int ShippedCards = [] {
    try {
        std::ifstream file(App::DefaultContentFolder() / "Cards/TalentCards.asset.json");
        return static_cast<int>(Json::parse(file, nullptr, true, true).at("talentCardItems").size());
    } catch (const std::exception&) {
        return 0;
    }
}();

std::string CellsFor(int cards, int cells) {
    return fmt::format("there are {} cards, and Scenes/SceenTalentCards.scene.json has a cell for each of {}", cards,
                       cells);
}

/// How far the train hits, which a mistake about where an enemy stops needs to lie beyond.
const std::string TrainReach =
    "the train's reach: no weapon of a full train, nor of the city, reaches farther than the rockets (WPN002, "
    "ATK_RANGE=3.3 from the track), which hit a Brute up to 6.02 from the city";

const std::string BarePerkArt = R"({"type": "PerkTierResource", "items": [], "perkIcons": [], "wagonIcons": [],
    "perkIconsById": [], "FrameAddPerk": "Art/UI/SlotEmpty.svg", "FramePerkChosen": "Art/UI/SlotFilled.svg"})";

/// The shipped art with only what a card reads, and with only what the wagon strip reads. An empty name fits every
/// perk, or every weapon, so that neither stands on the shipped ones.
const std::string CardArt = R"({"type": "PerkTierResource",
    "items": [{"perkTier": "NO0", "frameBgIcon": "Art/UI/PerkFrameNO0.svg"},
              {"perkTier": "NO1", "frameBgIcon": "Art/UI/PerkFrameNO1.svg"},
              {"perkTier": "NO2", "frameBgIcon": "Art/UI/PerkFrameNO2.svg"},
              {"perkTier": "NO3", "frameBgIcon": "Art/UI/PerkFrameNO3.svg"}],
    "perkIcons": [{"perkName": "", "perkIcon": "Art/UI/Perks/RocketWagon.svg"}],
    "perkIconsById": [{"perkId": "PATH", "perkIcon": "Art/UI/Perks/ZoneBuff.svg"}]})";
const std::string StripArt = R"({"type": "PerkTierResource",
    "wagonIcons": [{"perkName": "", "perkIcon": "Art/UI/Perks/MachineGunWagon.svg"}],
    "FrameAddPerk": "Art/UI/SlotEmpty.svg", "FramePerkChosen": "Art/UI/SlotFilled.svg"})";

// Each of these files is well formed, and would leave a level or a screen stuck or broken.
const Mistake Mistakes[] = {
    {"_Container.json", R"("Levels": *"[^"]*",)", "", {"_Container", "there is no level"}},
    {"_Container.json",
     R"("Sheets/Skills.csv")",
     R"("Sheets/Perks.csv")",
     {"Sheets/Perks.csv:1: sheet Skills (_Container.json: sheets.Skills)", "no such column"}},
    InSheet("Levels", ",CORE001,", ",WALKER,", "row LEVEL1, column Core: \"WALKER\" is not a city"),
    InSheet("Levels", ",WALKER,", ",,", "row LEVEL1, wave W1, column Zombie"),
    InSheet("Levels", ",W1,WALKER,", ",W1,CAR001,", "row LEVEL1, column Zombie: \"CAR001\" is not an enemy"),
    // A reference names a row of the kind that its reader makes of it, and is refused at its own cell.
    InSheet("Skills", "BLOBLING BLOBLING", "CORE001 CORE001",
            "row SPLIT_BLOB, column NewCharacter.News: \"CORE001\" is not an enemy"),
    InSheet("Skills", "CRAWLER CRAWLER CRAWLER", "CRAWLER CAR001",
            "row RAISE_DEAD, column NewCharacter.News: \"CAR001\""),
    // Which of the two rows is wrong cannot be told, so the row that is named is named too.
    InSheet("Characters", "(WALKER,(?:[^,]*,){4})ZOMBIE,", "$1,", "row WALKER, column CharacterTypes has it"),
    InSheet("Perks", "NO0,,,,,,CAR001,", "NO0,,,,,,WALKER,",
            "row PERK001, column NewCharacter.News: \"WALKER\" is not a wagon"),
    // A unit that its splits make again splits without end, as it dies or as soon as it is made.
    InSheet("Skills", "GAZER GAZER", "TWIN_HORROR TWIN_HORROR",
            "row SPLIT_TWINS, column NewCharacter.News: TWIN_HORROR makes TWIN_HORROR as it dies, and so on"),
    {"Sheets/Skills.csv",
     "ON_CHARACTER_DEATH,BLOBLING BLOBLING",
     "ON_COOLDOWN_OVER,BLOBLING BLOBLING",
     {"Sheets/Skills.csv", "row SPLIT_BLOB, column NewCharacter.News", "BLOBLING makes BLOBLING as it is made"},
     {{"Sheets/Characters.csv", "(BLOBLING,(?:[^,]*,){7}),", "$1SPLIT_BLOB,"}}},
    InSheet("Projectiles", ",FX001,", ",FX020,",
            "row ROCKET, column Effects: \"FX020\" is not an effect that can be made"),
    // A projectile is set up only when it is sent out as its class is made for: along a direction, or at a unit.
    InSheet("Weapons", "SCRATCH,ATK_SPEED=1.3", "BULLET,ATK_SPEED=1.3",
            "row CLAWS, column Projectiles: BULLET is a MachineGunBullet (Projectiles/Bullet.prefab, as "
            "Sheets/Projectiles.csv: sheet Projectiles, row BULLET, column PrefabAddr has it), which does nothing when "
            "it is sent at a unit, as a ZombieBasicWeapon (Weapons/Claws.prefab"),
    InSheet("Perks", "WPN001,BULLET,", "WPN001,SCRATCH,",
            "row PERK105, column NewProjectile.News: SCRATCH is a BaseZombieBullet"),
    InSheet("Levels", ",Levels/Level1", ",Levels/Nowhere", "column PrefabAddr: Levels/Nowhere.prefab.json"),
    InSheet("Levels", "UI/Levels/Level1", "UI/Badge", "column IconAddr"),
    InSheet("Levels", R"(HP=[\d.]+)", "MOVE_SPEED=-1", "column ModifyMultiplierStats"),
    // A count or a time below 0 would be taken for another: a wait or a group for none, a wagon perk's MaxCount for 1,
    // and a step of experience for one that any orb reaches and that gives experience.
    InSheet("Levels", ",W1,WALKER,0,18,1,0.8,", ",W1,WALKER,0,18,1,-0.6,", "row LEVEL1, column SpawnTime: must not"),
    InSheet("Levels", ",W1,WALKER,0,18,", ",W1,WALKER,-3,18,", "row LEVEL1, column Delay: must not be below 0"),
    InSheet("Levels", ",W1,WALKER,0,18,", ",W1,WALKER,0,-18,", "row LEVEL1, column Total: must not be below 0"),
    InSheet("Levels", ",CORE001,30 60 ", ",CORE001,30 -60 ", "row LEVEL1, column ExpThreshold: a step must not"),
    InSheet("Perks", ",CORE,CAR001,3,NO0,", ",CORE,CAR001,-1,NO0,",
            "row PERK001, column MaxCount: must not be below 0"),
    InSheet("Characters", "Units/Walker", "Units/Core", "row WALKER, column PrefabAddr"),
    InSheet("Characters", "Units/Core", "Units/Walker", "row CORE001, column PrefabAddr"),
    InSheet("Characters", R"( MOVE_SPEED=[\d.]+)", "", "column BaseStats: MOVE_SPEED"),
    InSheet("Characters", "TravuneVFX/DeathBurst", "UI/Badge", "column DieVFXAddr"),
    InSheet("Weapons", "Patterns/Single", "Levels/Track", "column ProjectilePatternAddr"),
    // An enemy that stops where no weapon of a full train reaches it is never hit: rockets reach 6.02 from the city.
    InSheet("Weapons", "SLAM,ATK_SPEED=1.7 ATK_RANGE=0.5", "SLAM,ATK_SPEED=1.7 ATK_RANGE=3.4",
            "row SLAM, column BaseStats: ATK_RANGE=3.4: BRUTE, whose SLAM searches from (0, -0.9) off its middle in "
            "Units/Brute.prefab, stops 6.09 from the city",
            TrainReach),
    InSheet("Levels", "LINE_PATTERN,TOP,HP=1.7", "LINE_PATTERN,TOP,HP=1.7 ATK_RANGE=6",
            "row LEVEL2, wave W7, column ModifyMultiplierStats: ATK_RANGE of 0.5 made 3.5", TrainReach),
    // What the weapon searches from is named too, with the template that puts it there.
    {"Sheets/Weapons.csv",
     "SLAM,ATK_SPEED=1.7 ATK_RANGE=0.5",
     "SLAM,ATK_SPEED=1.7 ATK_RANGE=3",
     {"Sheets/Weapons.csv",
      "row SLAM, column BaseStats: ATK_RANGE=3: BRUTE, whose SLAM searches from (0, -1.5) off "
      "its middle in Units/Brute.prefab, stops 6.27 from the city"},
     {{"Units/Brute.prefab.json", R"("position": *\[0, -0.9\])", R"("position": [0, -1.5])"}},
     TrainReach},
    InSheet("Projectiles", "Projectiles/Blow.prefab", "", "column PrefabAddr"),
    InSheet("Skills", "Skills/Split", "Units/Blob", "column PrefabAddr"),
    InSheet("Effects", R"(MOVE_SPEED=[\d.]+)", "", "column BaseStats: MOVE_SPEED"),
    // Each row that the code names is there, of the kind that the code takes it for.
    InSheet("Effects", "FX011", "FX911", "row FX011"),
    InSheet("Perks", "PERK054,", "PERK954,",
            "row PERK054, column Id: the game needs a row with this id, for the city's"),
    {"Sheets/Weapons.csv",
     "CCW001,",
     "CCW009,",
     {"Sheets/Weapons.csv: sheet Weapons, row CCW001, column Id", "for the city's turret"},
     {{"Sheets/Perks.csv", ",CCW001,", ",CCW009,"}}},
    InSheet("Perks", "(PERK054,[^,]*,[^,]*,ENGINE,)CORE001", "$1",
            "row PERK054, column Owner: the game takes it for a perk for a city"),
    InSheet("Perks", "(PERK051,(?:[^,]*,){10})CCW001", "$1CCW002",
            "row PERK051, column NewWeapon.News: must bring CCW001, which the city puts in place"),
    // The city's perks are offered in every level, and only the city that is their owner takes them.
    {"Sheets/Levels.csv",
     ",CORE001,",
     ",CORE002,",
     {"Sheets/Perks.csv: sheet Perks, row PERK051, column Owner: CORE001 is not the city of LEVEL1, which is CORE002 "
      "(Sheets/Levels.csv: sheet Levels, row LEVEL1, column Core)",
      "a pick of it in LEVEL1 would not bring the city's turret"},
     {{"Sheets/Characters.csv", "CORE001,[^\n]*", "$&\nCORE002,Old Town,Units/Core.prefab,,,CORE,,,,HP=1000"}}},
    // The city puts a turret in place on each of its bases, and no more.
    InSheet(
        "Perks", "(PERK051,(?:[^,]*,){3})(CORE001),2,", "$1$2,3,",
        "row PERK051, column MaxCount: it may be taken 3 times, and brings 1 CCW001 each time, but Units/Core.prefab, "
        "the template of CORE001, has 2 in CoreCity.shooterBases, and the city puts no more in place: any beyond 2 "
        "would stay where it was made"),
    // A zone perk is offered until it has been taken MaxCount times, and a pick that finds no zone of its own left in
    // the level switches on nothing.
    InSheet("Perks", ",PATH,,1,NO2,", ",PATH,,3,NO2,",
            "row PATH_SHIELD, column MaxCount: 3 picks, but Levels/Level1.prefab (from Levels/Level.base.json), the "
            "template of LEVEL1, has 1 zone for PATH_SHIELD in LevelController.pathPerkObjs, so any pick beyond 1"),
    InSheet("Perks", "PATH_SHIELD,", "PATH_SHIELDS,",
            "row PATH_SHIELDS, column Id: Levels/Level1.prefab (from Levels/Level.base.json), the template of LEVEL1, "
            "has no zone for PATH_SHIELDS"),
    // A zone that the list names twice is switched on by one pick. (The damage perk's, since an author who adds a
    // zone perk takes one of the heal perk's.)
    {"Levels/Level.base.json",
     R"("Zones/Damage1", "Zones/Damage2")",
     R"("Zones/Damage1", "Zones/Damage1")",
     {"Sheets/Perks.csv: sheet Perks, row PATH_BUFF_DAMAGE, column MaxCount: 2 picks, but Levels/Level1.prefab",
      "has 1 zone for PATH_BUFF_DAMAGE"}},
    // Nor does one that finds its zones on from the start, which are named with the files that put them on.
    {"Levels/Zones/Zone.base.json",
     R"("active": *false)",
     R"("active": true)",
     {"row PATH_BUFF_DAMAGE, column Id",
      "that a pick can switch on, as \"Zones/Damage1\" (from Levels/Zones/Zone.base.json", "are on from the start"}},
    // A zone names its effect by id, and is named with the files that wrote it.
    InSheet("Effects", "FX020", "FX920", "names the effect \"FX020\", which Sheets/Effects.csv has no row for"),
    {"Levels/Zones/Damage.prefab.json",
     R"("effectId": *"FX020")",
     R"("effectId": "")",
     {"Sheets/Levels.csv", "row LEVEL1, column PrefabAddr",
      "\"Zones/Damage1\" (from Levels/Zones/Zone.base.json, "
      "Levels/Zones/Damage.prefab.json",
      "names the effect \"\""}},
    {"Art/Enemies/Hound.skeleton.json",
     R"("Attack" *:)",
     R"("Bite":)",
     {"Sheets/Characters.csv", "row HOUND, column Weapons", "Units/Hound.prefab",
      R"(Art/Enemies/Hound.skeleton.json has no animation "Attack", which BITE asks for)"}},
    // What the bumper pushes flinches.
    {"Art/Enemies/Walker.skeleton.json",
     R"("Hit" *:)",
     R"("Ouch":)",
     {"row WALKER", "Art/Enemies/Walker.skeleton.json", "no animation \"Hit\"", "a flinch"}},
    // A unit that plays what its weapons and skills ask for needs each of those in its skeleton.
    {"Units/Jammer.prefab.json",
     "Art/Enemies/Jammer.skeleton",
     "Art/Train/RocketGun.skeleton",
     {"Sheets/Characters.csv", "row JAMMER, column Weapons", "Units/Jammer.prefab",
      R"(its skeleton Art/Train/RocketGun.skeleton.json has no animation "Attack2", which MAGNET asks for)"}},
    {"Art/Enemies/Gravecaller.skeleton.json",
     R"("Attack2" *:)",
     R"("Raise":)",
     {"Sheets/Characters.csv", "row GRAVECALLER, column Skills", "Art/Enemies/Gravecaller.skeleton.json",
      R"("Attack2", which RAISE_DEAD asks for)"}},
    {"Art/Train/RocketGun.skeleton.json",
     R"("Attack" *:)",
     R"("Shoot":)",
     {"Weapons/", "anim", "Art/Train/RocketGun.skeleton.json", "Attack"}},
    {"Art/Train/DiskGun.skeleton.json",
     R"("Move" *:)",
     R"("Roll":)",
     {"Weapons/DiskGun.prefab.json", "animation", "Art/Train/DiskGun.skeleton.json", "no such animation"}},
    {"Art/UI/CardPack.skeleton.json", R"("events": *\[[^\]]*\])", R"("events": [])", {"PopupOpenCards", "drawAnim"}},
    {"Scenes/PopupEnd.scene.json", R"("PopupEnd" *:)", R"("End":)", {"Scenes/PopupEnd.scene.json", "YwRoot"}},
    {"Scenes/PopupPerks.scene.json", "", "", {"Scenes/PopupPerks.scene.json"}},
    // The screens that the scene manager is given by name.
    {"Scenes/Main.scene.json",
     R"("m_FirstSceneName": *"ScreenHome", *)",
     "",
     {"Scenes/Main.scene.json: SceneManager.m_FirstSceneName", "names no scene"}},
    {"Scenes/Main.scene.json",
     R"("m_HomeSceneName": *"ScreenHome")",
     R"("m_HomeSceneName": "ScreenHomme")",
     {"Scenes/Main.scene.json: SceneManager.m_HomeSceneName: \"ScreenHomme\"", "Scenes/ScreenHomme"}},
    {"Scenes/Main.scene.json",
     R"("m_FirstSceneName": *"ScreenHome")",
     R"("m_FirstSceneName": "Main")",
     {"Scenes/Main.scene.json: SceneManager.m_FirstSceneName: \"Main\"", "YwRoot"}},
    {"SpawnEnemiesPattern/VPattern.asset.json", "", "", {"SpawnEnemiesPattern/VPattern.asset.json"}},
    {"Services/Tutorial.prefab.json",
     R"("BattleStep": *\{[^}]*\},)",
     "",
     {"Scenes/Main.scene.json", "Services/Tutorial.prefab.json", "TutorialController.children", "two steps"}},
    {"UI/Cards/GridCard.prefab.json", R"(, *"notiGo": *"[^"]*")", "", {"UI/Cards/GridCard.prefab.json", "notiGo"}},
    {"UI/Cards/GridCard.prefab.json", R"("openCardBtn": *"[^"]*", *)", "", {"GridCard.prefab.json", "openCardBtn"}},
    {"Units/Enemy.base.json", R"(,\s*"CharacterView": *\{[^}]*\})", "", {"(from Units/Enemy.base.json)", "view"}},
    {"Units/Crawler.prefab.json", R"("view": *"View")", "", {"Units/Crawler.prefab.json", "view", "CharacterView"}},
    {"Units/Enemy.base.json",
     R"("layer": *"Zombies",)",
     "",
     {"Sheets/Characters.csv", "PrefabAddr", "(from Units/Enemy.base.json)", "no collider on the layer Zombies"}},
    {"Cards/TalentCards.asset.json", R"("baseDrawPrice": *)", "$&-", {"TalentCards.asset.json", "baseDrawPrice"}},
    {"Cards/TalentCards.asset.json",
     R"("increasePricePerDraw": *)",
     "$&-",
     {"TalentCards.asset.json", "increasePricePerDraw"}},
    {"Levels/Level.base.json",
     R"("grid": *"Grid",)",
     "",
     {"Levels.csv", "row LEVEL1, column PrefabAddr", "grid",
      "Sheets/Weapons.csv: sheet Weapons, row WPN001, column TargetStrategy aims at CROWDED"},
     {{"Sheets/Weapons.csv", ",CLOSEST,", ",CROWDED,"}}},
    {"UI/Battle/PerkCard.prefab.json",
     R"("UI/PerkTierResource.asset")",
     R"("UI/BarePerkArt.asset")",
     {"Sheets/Perks.csv", "row PERK001", "UI/Battle/PerkCard.prefab.json", "PerkCard.resource", "UI/BarePerkArt.asset"},
     {{"UI/BarePerkArt.asset.json", "", BarePerkArt}}},
    {"Scenes/PopupPerks.scene.json",
     R"("UI/PerkTierResource.asset")",
     R"("UI/BarePerkArt.asset")",
     {"Scenes/PopupPerks.scene.json", "PerkTrainWagonView.resource", "UI/BarePerkArt.asset"},
     {{"UI/BarePerkArt.asset.json", "", BarePerkArt}}},
    {"Resources/VelticShield.prefab.json", R"([\s\S]*)", "{}", {"Resources/VelticShield.prefab", "Canvas"}},
    {"Scenes/PopupOpenCards.scene.json",
     R"("components": *\{"PopupOpenCards": *\{[^}]*\}\},)",
     "",
     {"Scenes/PopupOpenCards.scene.json", "YwController"}},
    {"UI/Clips/GachaResultSlot_lv2.clip.json",
     R"("Face/Flash")",
     R"("Face/Glare")",
     {"UI/Cards/DrawnCard.prefab.json", "ClipPlayer.clips", "UI/Clips/GachaResultSlot_lv2.clip", "Face/Glare"}},
    {"UI/Clips/GachaResultSlot_lv2.clip.json",
     R"("alpha")",
     R"("glow")",
     {"UI/Cards/DrawnCard.prefab.json", "UI/Clips/GachaResultSlot_lv2.clip", "Flash", "glow"}},
    // What is missing from an object that a template takes from another file is named with that file too.
    {"UI/Toggle.prefab.json",
     R"("CustomToggle": *\{[^}]*\},)",
     "",
     {"the object \"Canvas/Content/Panel/SoundRow/Sound\" (from UI/Toggle.prefab.json", "has no Toggle"}},
    {"Levels/Level.base.json",
     R"("ExpController": *\{[^}]*\})",
     "",
     {"Levels.csv", "row LEVEL1", "Levels/Level1.prefab (from Levels/Level.base.json", "has no ExpController"}},
    {"UI/Button.prefab.json",
     R"("Image": *\{[^}]*\},)",
     "",
     {"Scenes/ScreenHome.scene.json", "ScreenHome.btnPlay", "(from UI/Button.prefab.json", "Image"}},
    {"Services/Audio.prefab.json",
     R"("Audio/HomeMusic.ogg")",
     R"("")",
     {"Services/Audio.prefab.json", "clipReferences[0]", "no such file"}},
    {"Services/Audio.prefab.json",
     R"("Audio/Tap.ogg")",
     R"("Art/UI/Icons/Coin.svg")",
     {"Services/Audio.prefab.json", "audioInfos[2].clipReferences[0]", "Art/UI/Icons/Coin.svg", "not an Ogg Vorbis"}},
    {"Services/Audio.prefab.json",
     R"("Audio/Tap.ogg")",
     R"("Levels/Level1.prefab")",
     {"Services/Audio.prefab.json", "audioInfos[2].clipReferences[0]", "Levels/Level1.prefab: it is not an AudioClip"}},
    {"UI/Ribbon.prefab.json",
     R"("Label")",
     R"("Caption")",
     {"txtLevelName", "no object \"Canvas/Content/Stage/Fit/Title/Label\"", "(from UI/Ribbon.prefab.json"}},
    {"_Container.json",
     R"("Projectiles": *"[^"]*",)",
     "",
     {"_Container.json: sheets: Projectiles is missing", "Projectiles has no row"}},
    // So is a sheet that is there but empty.
    {"Sheets/Skills.csv",
     R"(\n[\s\S]*)",
     "\n",
     {"Sheets/Skills.csv: sheet Skills is empty, but Sheets/Characters.csv:",
      "row BLOB, column Skills names its row \"SPLIT_BLOB\""}},
    {"UI/Screen.base.json",
     R"("Canvas": *\{\}, *)",
     "",
     {"(from UI/Screen.base.json", "has a RectTransform but no Canvas"}},
    // The cards read no wagon's picture: only the strip finds none for a weapon without a name.
    {"Sheets/Weapons.csv",
     ",Log Cannon,",
     ",,",
     {"Scenes/PopupPerks.scene.json: PerkTrainWagonView.resource: UI/PerkTierResource.asset.json: wagonIcons",
      "Sheets/Weapons.csv: sheet Weapons, row WPN003, column Name"}},
    {"UI/Cards/DrawnCard.prefab.json",
     R"("UI/Clips/GachaResultSlot_lv1.clip", *)",
     "",
     {"cardAnim", "(from UI/Cards/DrawnCard.prefab.json", "has no clip \"GachaResultSlot_lv1\""}},
    {"Art/Train/FlameGun.skeleton.json",
     R"("Art/Train/FlameGun.svg")",
     R"("")",
     {"Art/Train/FlameGun.skeleton.json", "picture", "no such file"}},
    {"_Container.json",
     R"("Sheets/Projectiles.csv")",
     R"("")",
     {"_Container.json", "sheets.Projectiles", "no such file"}},
    {"UI/Screen.base.json", R"("CanvasScaler": *\{\}, *)", "", {"UI/Screen.base.json", "UIScaler.CanvasScaler"}},
    // A null that takes away nothing would let the scenes' own words about that child make a new one, drawn on top.
    {"UI/Screen.base.json",
     R"("Backdrop": *\{.*\},)",
     R"("Backdrop": null,)",
     {"UI/Screen.base.json", "Backdrop", "nothing of this name to take away"}},
    {"UI/Screen.base.json",
     R"("UIScaler": *\{\})",
     R"("UIScaler": null)",
     {"UI/Screen.base.json", "UIScaler", "nothing"}},
    {"Scenes/PopupPerks.scene.json",
     R"("Canvas/Content/Page/Perk1", *)",
     "",
     {"Scenes/PopupPerks.scene.json", "perkCards", "Perk1"}},
    {"TravuneVFX/OneShot.base.json",
     R"(, *"DisableObjectWhenPSDone": *\{[^}]*\})",
     "",
     {"Levels/Zones/Damage.prefab.json", "DisableObjectWhenPSDone", "nothing", "TravuneVFX/OneShot.base.json)"}},
    // Each tutorial step is closed in its own way, so its panel must be the one made for it.
    {"Services/Tutorial.prefab.json",
     R"(("PerkStep": *\{[^}]*\},)(\s*)("BattleStep": *\{[^}]*\},))",
     "$3$2$1",
     {"Services/Tutorial.prefab.json", "TutorialController.children", "\"BattleStep\" (from", "step 0"}},
    {"Services/Tutorial.prefab.json",
     R"("UI/Tutorial/BattleStep.base")",
     R"("UI/Tutorial/PerkStep.base")",
     {"Services/Tutorial.prefab.json", "\"BattleStep\" (from UI/Tutorial/PerkStep.base.json", "step 1"}},
    {"UI/Tutorial/PerkStep.base.json",
     R"(,\s*"Tut1": *\{[^}]*\})",
     "",
     {"Services/Tutorial.prefab.json", "\"PerkStep\" (from UI/Tutorial/PerkStep.base.json", "no panel", "step 0"}},
    // A unit is no interface object, and nothing would lay it out.
    {"Units/Boss.base.json",
     R"("Units/Enemy.base")",
     R"("UI/Levels/Wagon.base")",
     {"Units/Brute.prefab.json: \"Brute\" (from UI/Levels/Wagon.base.json, Units/Boss.base.json)",
      "has a RectTransform but no Canvas"}},
    // A canvas that a base no longer gives is named with the base that was to give it.
    {"UI/Screen.base.json",
     R"("Canvas": \{\}, *)",
     "",
     {"Scenes/PopupEnd.scene.json", "has a RectTransform but no Canvas",
      "nor does \"PopupEnd\" (from UI/Screen.base.json"}},
    {"UI/Popup.base.json",
     R"("Canvas": *\{"children": *\{"Content": *\{"components": *\{"YwVelticScaleAnimation": *\{\}\}\}\}\})",
     R"("Canvas": null)",
     {"Scenes/PopupEnd.scene.json", "has a RectTransform but no Canvas",
      "nor does \"PopupEnd\" (from UI/Screen.base.json, UI/Popup.base.json"}},
    // Only a canvas lays out and draws what it holds: beside the popup's, nothing would.
    {"Scenes/PopupPause.scene.json",
     R"(\{"children": *\{)",
     R"($&"Group": {"children": {"Hint": {"components": {"RectTransform": {"size": [800, 60]}, "Text": {}}}}}, )",
     {"Scenes/PopupPause.scene.json: \"Group/Hint\" has a RectTransform but no Canvas"}},
    {"Levels/Level1.prefab.json",
     R"("children": *\{)",
     R"($&"Sign": {"components": {"RectTransform": {"size": [200, 80]}, "Text": {"text": "Hold the line!"}}}, )",
     {"Levels/Level1.prefab.json: \"Sign\" (not given by Levels/Level.base.json) has a RectTransform but no Canvas"}},
    // A panel, or a grid cell, shows only when it and all above it do, and a button must take presses.
    {"UI/Tutorial/BattleStep.base.json",
     R"("UI/Page.base")",
     R"("TravuneVFX/OneShot.base")",
     {"UI/Tutorial/BattleStep.base.json", "Tut2.btnHide", "\"Page\" (from",
      "has a ParticleSystem that takes it away once it is done, and \"TutorialClose\" with it"}},
    // So does any other that puts its object away by itself.
    {"UI/Tutorial/BattleStep.base.json",
     R"("size": *\[460, 150\]\})",
     R"($&, "AutoDisableObject": {"showTime": 1})",
     {"UI/Tutorial/BattleStep.base.json", "Tut2.btnHide", "\"TutorialClose\"",
      "has an AutoDisableObject that takes it away once it is done"}},
    {"UI/Tutorial/BattleStep.base.json",
     R"("size": *\[460, 150\]\})",
     R"($&, "DisableObjectWhenPSDone": {"lifetime": 3})",
     {"UI/Tutorial/BattleStep.base.json", "Tut2.btnHide", "\"TutorialClose\"",
      "DisableObjectWhenPSDone that takes it away once it is done"}},
    {"Services/Tutorial.prefab.json",
     R"("PerkStep": *\{"extends": "UI/Tutorial/PerkStep.base")",
     R"($&, "components": {"CanvasGroup": {}, "AutoDisableObjectWithFade": {"showTime": 5}})",
     {"Services/Tutorial.prefab.json", "TutorialController.children", "\"PerkStep\"",
      "has an AutoDisableObjectWithFade that takes it away"}},
    {"Scenes/SceenTalentCards.scene.json",
     R"("Card5": *\{"extends": "UI/Cards/GridCard.prefab")",
     R"($&, "components": {"CanvasGroup": {}, "AutoDisableWithEffect": {"canvasGroup": ".", "useFade": true}})",
     {"Scenes/SceenTalentCards.scene.json", "ScreenTalentCards.talentCardItems", "\"Card5\"",
      "has an AutoDisableWithEffect that takes it away"}},
    {"Services/Tutorial.prefab.json",
     R"(("PerkStep": *\{"extends": "UI/Tutorial/PerkStep.base")\},\s*("BattleStep": *\{[^}]*\}),)",
     R"($1, "children": {$2}},)",
     {"Services/Tutorial.prefab.json", "TutorialController.children", "\"BattleStep\" (from",
      "stands in \"PerkStep\""}},
    {"Services/Tutorial.prefab.json",
     R"(("BattleStep": *\{[^}]*\}),)",
     R"("Group": {"active": false, "components": {"RectTransform": {"anchor": "Stretch"}}, "children": {$1}},)",
     {"TutorialController.children", "\"Group\" (from Services/Tutorial.prefab.json) is inactive", "\"BattleStep\""}},
    // Nor in the tutorial's own object, when the code hides it at other times: as the blocker, or as a panel's own.
    {"Services/Tutorial.prefab.json",
     R"("TutorialController": *\{"imgBlockTouch": *"Blocker"\})",
     R"("Image": {"color": "#00000000"}, "TutorialController": {"imgBlockTouch": "."})",
     {"Services/Tutorial.prefab.json", "TutorialController.children", "\"PerkStep\" (from",
      "stands in \"Tutorial\", which the code hides at other times"}},
    {"Services/Tutorial.prefab.json",
     R"("TutorialController": *\{[^}]*\})",
     R"($&, "Tut1": {"imgTop": "PerkStep/Page/Top", "imgBot": "PerkStep/Page/Bottom",
        "zomTalk": "PerkStep/Page/Bottom/Talk",
        "imgArrows": ["PerkStep/Page/Arrow0", "PerkStep/Page/Arrow1", "PerkStep/Page/Arrow2"]})",
     {"Services/Tutorial.prefab.json", "TutorialController.children", "\"BattleStep\" (from",
      "stands in \"Tutorial\", which the code hides at other times"},
     {{"UI/Tutorial/PerkStep.base.json", R"(,\s*"Tut1": *\{[^}]*\})", ""}}},
    {"UI/Tutorial/BattleStep.base.json",
     R"("TutorialClose": *\{)",
     R"($&"active": false, )",
     {"UI/Tutorial/BattleStep.base.json", "Tut2.btnHide", "\"TutorialClose\"", "inactive"}},
    {"UI/Tutorial/BattleStep.base.json",
     R"(("TutorialClose": *\{\s*"extends": "UI/Button.prefab",\s*"components": *\{))",
     R"($1"Button": {"interactable": false}, )",
     {"UI/Tutorial/BattleStep.base.json", "Tut2.btnHide", "\"TutorialClose\"", "not interactable"}},
    {"Scenes/SceenTalentCards.scene.json",
     R"("Card5": *\{"extends": "UI/Cards/GridCard.prefab")",
     R"($&, "components": {"TalentCardItemView": {"showInUpgrade": true}})",
     {"Scenes/SceenTalentCards.scene.json", "ScreenTalentCards.talentCardItems", "\"Card5\"", "showInUpgrade"}},
    {"Scenes/SceenTalentCards.scene.json",
     R"("Card5": *\{"extends": "UI/Cards/GridCard.prefab")",
     R"($&, "active": false)",
     {"Scenes/SceenTalentCards.scene.json", "ScreenTalentCards.talentCardItems", "\"Card5\"", "inactive"}},
    {"UI/Cards/GridCard.prefab.json",
     R"("openCardBtn": *".")",
     R"("openCardBtn": "Locked")",
     {"UI/Cards/GridCard.prefab.json", "TalentCardItemView.openCardBtn", "\"Locked\"", "hidden"},
     {{"UI/Cards/GridCard.prefab.json", R"("Owned": *\{)", R"("Locked": {"components": {"Button": {}}}, $&)"}}},
    // The card grid has one cell for each card, and the reveal a view for each card of a draw.
    {"Scenes/SceenTalentCards.scene.json",
     R"("Canvas/Content/Shelf/Grid/Card5", *)",
     "",
     {"Scenes/SceenTalentCards.scene.json", "talentCardItems", "\"Card5\"", "not one of them"}},
    {"Scenes/SceenTalentCards.scene.json",
     R"("Canvas/Content/Shelf/Grid/Card5")",
     R"("Canvas/Content/Shelf/Grid/Card4")",
     {"Scenes/SceenTalentCards.scene.json", "talentCardItems", "\"Card4\"", "twice"}},
    {"Scenes/SceenTalentCards.scene.json",
     R"(, *"Canvas/Content/Shelf/Grid/Card15")",
     "",
     {"Cards/TalentCards.asset.json: talentCardItems", CellsFor(ShippedCards, ShippedCards - 1)},
     {{"Scenes/SceenTalentCards.scene.json", R"(,\s*"Card15": *\{[^}]*\})", ""}}},
    {"Cards/TalentCards.asset.json",
     R"(,\s*\{\s*"cardIndex": 15,[^}]*\})",
     "",
     {"Cards/TalentCards.asset.json: talentCardItems", CellsFor(ShippedCards - 1, ShippedCards)}},
    {"Cards/TalentCards.asset.json",
     R"("cardQuantityPerDraw": *3)",
     R"("cardQuantityPerDraw": 0)",
     {"Cards/TalentCards.asset.json", "drawCardStat.cardQuantityPerDraw", "at least 1"}},
    {"Cards/TalentCards.asset.json",
     R"("cardQuantityPerDraw": *3)",
     R"("cardQuantityPerDraw": 4)",
     {"Cards/TalentCards.asset.json", "cardQuantityPerDraw", "Scenes/PopupOpenCards.scene.json", "at most 3"}},
    {"Scenes/PopupOpenCards.scene.json",
     R"("Canvas/Content/Cards/Second")",
     R"("Canvas/Content/Cards/First")",
     {"Scenes/PopupOpenCards.scene.json", "drawnCardItemViews", "\"First\"", "twice"}},
    {"Levels/Track.asset.json", R"("radius": *2)", R"("radius": 0)", {"Levels/Track.asset.json", "radius"}},
    // A search for targets takes each collider on a unit's layer for a unit's.
    {"Levels/Lands/Desert.prefab.json",
     R"("Ground": *\{"scale": 50, "components": \{)",
     R"("Ground": {"scale": 50, "layer": "Bosses", "components": {"CircleCollider": {}, )",
     {"Levels/Lands/Desert.prefab.json", "\"Ground\"", "Bosses", "no Character"}},
    {"TravuneVFX/OneShot.base.json",
     R"("components": *\{)",
     R"("layer": "Zombies", "components": {"CircleCollider": {}, )",
     {"(from ", "TravuneVFX/OneShot.base.json", "Zombies", "no Character"}},
    // The factory sets up only what is at the root of the template it makes.
    {"Effects/Blast.prefab.json",
     R"("TravuneVFX/Parts/Blast.prefab")",
     R"("Projectiles/Disk.prefab")",
     {"Effects/Blast.prefab.json: nothing would set up the Disk of \"Fire\" (from Projectiles/Disk.prefab.json)",
      "the Explode at its root"}},
    {"Projectiles/Disk.prefab.json",
     R"("components": *\{)",
     R"("extends": "Skills/Split.prefab", $&)",
     {"row DISK, column PrefabAddr: Projectiles/Disk.prefab (from Skills/Split.prefab.json): nothing would set up the "
      "Split at its root, as the code makes this template for its Projectile",
      "only one"}},
    // A level sets up none of the units it holds.
    {"Levels/Level.base.json",
     R"("Levels/Zones/Damage.prefab")",
     R"("Units/Core.prefab")",
     {"Levels/Level1.prefab.json: nothing would set up the CoreCity of \"Zones/Damage1\" (from Units/Core.prefab.json, "
      "Levels/Level.base.json)",
      "the LevelController at its root"}},
    // Nor does the game manager set up a level inside another template, nor the scene manager a screen.
    {"UI/Tutorial/BattleStep.base.json",
     R"("extends": "UI/Page.base",\s*"children": *\{)",
     R"($& "Level": {"extends": "Levels/Level1.prefab"},)",
     {"Scenes/Main.scene.json: nothing would set up the LevelController of \"Tutorial/BattleStep/Content/Page/Level\" "
      "(from Levels/Level.base.json, Levels/Level1.prefab.json, UI/Tutorial/BattleStep.base.json, "
      "Services/Tutorial.prefab.json)",
      "the root of a level"}},
    {"Levels/Level1.prefab.json",
     R"("children": *\{)",
     R"($&"Hud": {"extends": "UI/Popup.base"}, )",
     {"Levels/Level1.prefab.json: nothing would set up the YwRoot of \"Hud\" (from UI/Screen.base.json, "
      "UI/Popup.base.json)",
      "the top of a scene", "the LevelController at its root"}},
    // A refusal of one object names the files that wrote it, not all that its template takes from.
    {"Levels/Level1.prefab.json",
     R"("children": *\{)",
     R"($&"Statue": {"layer": "Zombies", "components": {"CircleCollider": {}}}, )",
     {"Levels/Level1.prefab.json: \"Statue\" (not given by Levels/Level.base.json) has a collider on the layer "
      "Zombies"}},
    // The wagons that circle a level's island on the home screen.
    {"UI/Levels/Wagon.base.json",
     R"("secondsPerLap": *9)",
     R"("secondsPerLap": 0)",
     {"Wagon.base.json", "secondsPerLap"}},
    {"UI/Levels/Wagon.base.json", R"("radii": *\[246, 160\])", R"("radii": [0, 0])", {"Wagon.base.json", "radii"}},
    {"Scenes/PopupPerks.scene.json",
     R"("UI/PerkTierResource.asset")",
     R"("UI/CardArt.asset")",
     {"Scenes/PopupPerks.scene.json: PerkTrainWagonView.resource: UI/CardArt.asset.json: FrameAddPerk"},
     {{"UI/CardArt.asset.json", "", CardArt}}},
    // A component that the code takes from an object that a field names, or from a component's own object.
    {"Scenes/PopupOpenCards.scene.json",
     R"("SkeletonAnimation": *\{[^}]*\},)",
     "",
     {"Scenes/PopupOpenCards.scene.json", "PopupOpenCards.drawCardGraphic", "has no SkeletonAnimation"}},
    // A card shows a perk by its name, or a track zone's by its id.
    {"UI/PerkTierResource.asset.json",
     R"(,\s*\{"perkName": "Scholar"[^}]*\})",
     "",
     {"UI/Battle/PerkCard.prefab.json: PerkCard.resource: UI/PerkTierResource.asset.json: perkIcons",
      "Sheets/Perks.csv: sheet Perks, row PERK061, column Name"}},
    {"UI/PerkTierResource.asset.json",
     R"(\{"perkId": "PATH_HEAL"[^}]*\},)",
     "",
     {"UI/Battle/PerkCard.prefab.json: PerkCard.resource: UI/PerkTierResource.asset.json: perkIconsById",
      "Sheets/Perks.csv: sheet Perks, row PATH_HEAL, column Id"}},
    // A weapon that a perk gives a wagon may be the first that the wagon has, and then the strip shows its picture.
    {"Sheets/Perks.csv",
     "(PERK101,[^,]*,[^,]*,CARRIAGE,CAR001,4,NO3,,,,,)",
     "$1CCW001",
     {"Scenes/PopupPerks.scene.json: PerkTrainWagonView.resource: UI/PerkTierResource.asset.json: wagonIcons",
      "Sheets/Weapons.csv: sheet Weapons, row CCW001, column Name"}},
    {"UI/Badge.prefab.json",
     R"("Image": *\{[^}]*\},)",
     "",
     {"UI/Badge.prefab.json", "components.NotiScaleEffect", "no Image"}},
    // A control that shows where no press reaches it: under another that no code takes away, at no size, or off the
    // screen. What places it is named too: the page that the cards stand in comes from a base.
    {"UI/BottomBar.prefab.json",
     R"("pivot": *\[0.5, 0\])",
     R"("pivot": [0.5, -4])",
     {"Scenes/SceenTalentCards.scene.json", "UI/BottomBar.prefab.json", "which lies over it"}},
    {"Scenes/PopupPerks.scene.json",
     R"(\[0, -176\])",
     "[0, 112]",
     {"Scenes/PopupPerks.scene.json: \"PopupPerks/Canvas/Content/Page/Perk1\" (from UI/Battle/PerkCard.prefab.json) in "
      "\"Page\" (from UI/Page.base.json)",
      "shows, but a press on its centre would land on \"PopupPerks/Canvas/Content/Page/Perk2\""}},
    // Without its margins the stage has no room, and the block that fits itself into it shrinks to nothing.
    {"Scenes/ScreenHome.scene.json",
     R"("RectTransform": *\{"margins": *\[0, 170, 0, 250\]\})",
     R"("RectTransform": {})",
     {"Scenes/ScreenHome.scene.json: \"ScreenHome/Canvas/Content/Stage/Fit/Start/Play\"", "shows at no size"}},
    {"Scenes/ScreenHome.scene.json",
     R"("position": *\[96, -96\])",
     R"("position": [96, 96])",
     {"\"ScreenHome/Canvas/Content/Settings\"", "off a screen of 1080x1920"}},
    // What lies over a control stays, named by a component or not, unless the code takes it out of the control's way:
    // nothing hides the pause popup's Close from its Music switch.
    {"Scenes/PopupPause.scene.json",
     R"("anchor": *"Bottom", *"position": *\[165, 206\])",
     R"("anchor": "Top", "position": [236, -354])",
     {"Scenes/PopupPause.scene.json: \"PopupPause/Canvas/Content/Panel/MusicRow/Music\"",
      "would land on \"PopupPause/Canvas/Content/Panel/Close\""}},
    // What shows in one outcome only stays over a control: a victory whose frame lay over Claim could not be claimed.
    {"Scenes/PopupEnd.scene.json",
     R"re(("Win": \{[\s\S]*?),\n      ("Claim": \{[\s\S]*?\n      \}))re",
     "$2,\n      $1",
     {"Scenes/PopupEnd.scene.json: \"PopupEnd/Canvas/Content/Page/Claim\"",
      "would land on \"PopupEnd/Canvas/Content/Page/Win/Panel\""}},
    // What the code makes by itself, such as a unit's death burst or hit spark, or a field's orb, sets up nothing at
    // its root but what it is made for: not the top of a scene, nor what the factory hands its row.
    {"TravuneVFX/DeathBurst.prefab.json",
     R"("extends": *"TravuneVFX/OneShot.base")",
     R"("extends": "UI/Popup.base")",
     {"column DieVFXAddr: TravuneVFX/DeathBurst.prefab (from UI/Popup.base.json, UI/Screen.base.json): nothing would "
      "set up the YwRoot at its root, as the code makes this template for its ParticleSystem: the scene manager takes "
      "one only at the top of a scene"}},
    {"TravuneVFX/HitSpark.prefab.json",
     R"("extends": *"TravuneVFX/OneShot.base")",
     R"("extends": "Units/TwinHorror.prefab")",
     {"row RAMMER, column TakeDmgVFXAddr: TravuneVFX/HitSpark.prefab (from Units/TwinHorror.prefab.json, "
      "Units/Boss.base.json, Units/Enemy.base.json): nothing would set up the SplitZombie at its root, as the code "
      "makes this template for its ParticleSystem: the factory sets up only one, at the root of a template that it "
      "makes from a row"}},
    {"Levels/ExpOrb.prefab.json",
     R"(^\{)",
     R"({"extends": "Projectiles/Bullet.prefab",)",
     {"components.ExpController.expPrefab (from Levels/Level.base.json): Levels/ExpOrb.prefab (from "
      "Projectiles/Bullet.prefab.json): nothing would set up the MachineGunBullet at its root, as the code makes this "
      "template for its ExpItem"}},
    // A holder whose children the code clears must not hold what the code goes on using.
    {"Scenes/ScreenGame.scene.json",
     R"("bossHPBarContainer": *"Canvas/Content/Top/Bars/Bosses")",
     R"("bossHPBarContainer": "Canvas/Content/Top/Bars/Experience")",
     {"ScreenGame.bossHPBarContainer: the object \"Experience\"", "holds \"Label\", which \"levelTxt\" names"}},
    // A base that no longer gives a component that the file only adds to.
    {"UI/Levels/Island.base.json",
     R"("LevelAvatar": *\{[^}]*\},)",
     "",
     {"UI/Levels/Level1.prefab.json: components.LevelAvatar (not given by UI/Levels/Island.base.json): "
      "\"rect\" is missing"}},
    // The screen's base gave the screen's controller nothing, so it is not named.
    {"Scenes/ScreenHome.scene.json",
     R"("btnPlay": *"[^"]*")",
     R"("btnPlay": null)",
     {"Scenes/ScreenHome.scene.json: children.ScreenHome.components.ScreenHome: \"btnPlay\" is missing"}},
};

class BadContent : public TestWithParam<Mistake> {};

// An edit of a file that has been renamed must not pass for a mistake that the check found.
void Apply(const fs::path& folder, const Edit& edit) {
    const fs::path file = folder / edit.file;
    const bool written = edit.pattern.empty() && !edit.replacement.empty();
    ASSERT_EQ(fs::exists(file), !written) << edit.file << (written ? " is there already" : " is not there");
    if (written) {
        std::ofstream(file) << edit.replacement;
        return;
    }
    std::ifstream original(file);
    const std::string text(std::istreambuf_iterator<char>(original), {});
    const std::regex pattern(edit.pattern);
    if (!edit.pattern.empty())
        ASSERT_TRUE(std::regex_search(text, pattern)) << edit.file << " no longer holds " << edit.pattern;
    fs::remove(file);
    if (!edit.pattern.empty()) {
        std::ofstream(file) << std::regex_replace(text, pattern, edit.replacement,
                                                  std::regex_constants::format_first_only);
    }
}

/// What a row does to the shipped content, for its failures to say. Each row stands on that content, so that a
/// deliberate change to it may break one, which is then to be made to fit again.
std::string Describe(const std::vector<Edit>& edits) {
    std::string text = "This row pins shipped content: it edits";
    for (const Edit& edit : edits) {
        const std::string change = !edit.pattern.empty()      ? edit.pattern + " made " + edit.replacement
                                   : edit.replacement.empty() ? "removed"
                                                              : "new";
        text += fmt::format(" {} ({});", edit.file, change);
    }
    return text;
}

void ExpectRefused(const Mistake& mistake) {
    std::vector<Edit> edits{{mistake.file, mistake.pattern, mistake.replacement}};
    edits.insert(edits.end(), mistake.also.begin(), mistake.also.end());
    std::string words;
    for (const std::string& word : mistake.words) words += fmt::format(" \"{}\"", word);
    SCOPED_TRACE(fmt::format("{}{} and the start must refuse the result, saying{}", Describe(edits),
                             mistake.standsOn.empty() ? "" : " it stands on " + mistake.standsOn + ";", words));
    const TempFolder folder;
    fs::copy(App::DefaultContentFolder(), folder.Path(), fs::copy_options::recursive);
    for (const Edit& edit : edits) ASSERT_NO_FATAL_FAILURE(Apply(folder.Path(), edit));

    const std::optional<FatalError> failure = App::CheckContent(folder.Path());
    ASSERT_TRUE(failure) << "The start accepts the shipped content with this row's edits: they no longer make the "
                            "mistake that the row stands for";
    EXPECT_EQ(failure->exitCode, BadContentExitCode);
    for (const std::string& word : mistake.words) EXPECT_THAT(failure->reason, HasSubstr(word));
}

TEST_P(BadContent, IsRefusedAtTheStartByFileAndField) { ExpectRefused(GetParam()); }

void PrintTo(const Mistake& mistake, std::ostream* out) { *out << mistake.file; }

INSTANTIATE_TEST_SUITE_P(Shipped, BadContent, ValuesIn(Mistakes));

TEST(BadContentEdit, MustNameAFileThatIsThere) {
    EXPECT_FATAL_FAILURE(Apply(fs::temp_directory_path() / "lumvark-none", {"Renamed.prefab.json", "", ""}),
                         "Renamed.prefab.json is not there");
    EXPECT_FATAL_FAILURE(Apply(fs::temp_directory_path() / "lumvark-none", {"Renamed.prefab.json", "a", "b"}),
                         "Renamed.prefab.json is not there");
}

// As a change to the shipped content can leave it: the Brute's reach no longer beyond the train's.
const Mistake Outdated = InSheet("Weapons", "SLAM,ATK_SPEED=1.7 ATK_RANGE=0.5", "SLAM,ATK_SPEED=1.7 ATK_RANGE=0.6",
                                 "it is never hit", TrainReach);

TEST(BadContentEdit, ThatNoLongerMakesItsMistakeSaysWhatInTheShippedContentItStandsOn) {
    TestPartResultArray failures;
    {
        const ScopedFakeTestPartResultReporter catcher(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                       &failures);
        ExpectRefused(Outdated);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                AllOf(HasSubstr("they no longer make the mistake that the row stands for"),
                      HasSubstr("This row pins shipped content: it edits Sheets/Weapons.csv (SLAM,"),
                      HasSubstr("it stands on the train's reach")));
}

/// How far a row of content that must be accepted is played, once it has booted to the home screen.
enum class Play : uint8_t { Boot, Battle, Cards, Pause };

/// Edits that make content that is unusual but plays, and what it must be played through.
struct Sound {
    Sound(std::initializer_list<Edit> edits) : edits(edits) {}
    Sound(Play play, std::initializer_list<Edit> edits) : play(play), edits(edits) {}

    Play play = Play::Boot;
    std::vector<Edit> edits;
};

void PrintTo(const Sound& sound, std::ostream* out) {
    for (const Edit& edit : sound.edits) *out << edit.file << ' ';
}

// Each of these is unusual but plays, and must not be refused.
const Sound SoundContent[] = {
    // The lock and its hint in front of Play, which the code hides whenever it shows Play.
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json",
       R"re("Lock": (\{[\s\S]*?\n              \}),\n(\s*)"Start": (\{[\s\S]*?\n              \}))re",
       "\"Start\": $3,\n$2\"Lock\": $1"}}},
    // What the code takes out of the controls' way as the screen or popup opens may be left showing in front of them.
    // The battle's warning, its backdrop and its banner, which show only while the warning holds the battle and Pause
    // does nothing; and what the template puts in the holders that the code clears: the bosses' bars, the islands.
    {Play::Pause,
     {{"Scenes/ScreenGame.scene.json", R"("Backdrop": *\{"children": *\{"Shade": *\{[^\n]*\}\}\}\}\},)", ""},
      {"Scenes/ScreenGame.scene.json", R"("Canvas/Backdrop/Shade")", R"("Canvas/Shade")"},
      {"Scenes/ScreenGame.scene.json", R"("Warning": *\{)",
       R"("Shade": {"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#00000000"}}}, $&)"}}},
    {Play::Pause,
     {{"Scenes/ScreenGame.scene.json", R"("Warning": *\{\s*"active": *false,)", R"("Warning": {)"},
      {"Scenes/ScreenGame.scene.json", R"("position": *\[0, 250\])", R"("position": [0, 876])"}}},
    {Play::Pause,
     {{"Scenes/ScreenGame.scene.json", R"("ColumnLayout": *\{"align": *"Top", *"spacing": *24\}\})",
       R"($&, "children": {"Preview": {"components": {"RectTransform": {"size": [850, 40]}}, "children": {"Veil": {
          "components": {"RectTransform": {"anchor": "Stretch", "margins": [-1000, -1000, -1000, -1000]},
          "Image": {"color": "#ff000040"}}}}}})"}}},
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json",
       R"re("Levels": *\{[^\n]*\},\n(\s*)([\s\S]*?"Start": *\{[\s\S]*?\n              \}))re",
       R"re($2,
$1"Levels": {"scale": 1.08, "components": {"RectTransform": {"position": [0, 30]}}, "children": {"Preview": {
          "components": {"RectTransform": {"position": [0, -610], "size": [600, 200]}, "Image": {"sprite": "Art/UI/Panel.svg"}}}}})re"}}},
    // The upgrade popup's burst in front of its buttons, which shows only for a second after each upgrade; and its
    // card's lock in front of Upgrade, since the popup opens only for a card that the player owns.
    {Play::Cards,
     {{"Scenes/PopupUpgradeCard.scene.json", R"("Upgraded": *\{\s*"active": *false,)", R"("Upgraded": {)"},
      {"Scenes/PopupUpgradeCard.scene.json", R"("CanvasGroup": *\{"blocksPointer": *false\})", R"("CanvasGroup": {})"},
      {"Scenes/PopupUpgradeCard.scene.json",
       R"re(("Upgraded": \{[\s\S]*?\n        \}),\n(\s*)("Card"[\s\S]*?\n\s*"Close": [^\n]*))re", "$3,\n$2$1"}}},
    {Play::Cards,
     {{"Scenes/PopupUpgradeCard.scene.json",
       R"re("Card": \{[\s\S]*?\n        \},\n(\s*)("Description"[\s\S]*?\n\s*"Close": [^\n]*))re",
       R"re($2,
$1"Card": {"extends": "UI/Cards/Card.base", "scale": 1.7,
          "components": {"RectTransform": {"position": [0, 240]}, "TalentCardItemView": {"showInUpgrade": true}},
          "children": {"Locked": {"components": {"RectTransform": {"position": [0, -429], "size": [300, 100]}}}}})re"}}},
    // A tab whose highlight lies in front of its button, which takes no press while the tab is the one chosen.
    {Play::Battle,
     {{"UI/MenuItem.base.json", R"("Button": *\{\},\s*)", ""},
      {"UI/MenuItem.base.json", R"("selectBtn": *".")", R"("selectBtn": "Hit")"},
      {"UI/MenuItem.base.json", R"("children": *\{)",
       R"($&"Hit": {"components": {"RectTransform": {"anchor": "Stretch"}, "Button": {}}},)"},
      {"UI/MenuItem.base.json", R"("Art/UI/TabOff.svg")", R"($&, "blocksPointer": false)"},
      {"UI/MenuItem.base.json", R"("Art/UI/Icons/LockGrey.svg")", R"($&, "blocksPointer": false)"},
      {"UI/BottomBar.prefab.json", R"("Active": *\{"children")", R"("Active": {"active": true, "children")"}}},
    // A holder that the code clears may hold what nothing names; it goes at the start of each battle.
    {Play::Battle,
     {{"Scenes/ScreenGame.scene.json", R"("ColumnLayout": *\{"align": *"Top", *"spacing": *24\}\})",
       R"($&, "children": {"Glow": {"components": {"RectTransform": {"size": [850, 40]}}}})"}}},
    // The top of a scene may come from a file named as a prefab, since nothing makes it by itself.
    {Play::Pause,
     {{"UI/Popup.prefab.json", "", R"({"extends": "UI/Popup.base"})"},
      {"Scenes/PopupPause.scene.json", R"("extends": *"UI/Popup.base")", R"("extends": "UI/Popup.prefab")"}}},
    // A shine in front of Play that lets presses through.
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json", R"("Gold": *\{[^}]*\},)",
       R"($&"Shine": {"components": {"RectTransform": {"position": [0, -540], "size": [640, 240]},
          "Image": {"sprite": "Art/UI/Panel.svg", "color": "#ffffff40", "blocksPointer": false}}},)"}}},
    // The controller fits a screen to the device as it starts, whatever its canvas and zone say they would do by
    // themselves: it sets up the scaler, or adds one, and anchors the zone to the safe area.
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json", R"("children": \{"Canvas": \{"children": \{)",
       R"("children": {"Canvas": {"components": {"CanvasScaler": {"referenceResolution": [270, 480]},
          "UIScaler": {"setupOnAwake": false}}, "children": {)"}}},
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json", R"("children": \{"Canvas": \{"children": \{)",
       R"("children": {"Canvas": {"components": {"CanvasScaler": {"referenceResolution": [270, 480]},
          "UIScaler": null}, "children": {)"}}},
    {Play::Battle,
     {{"Scenes/ScreenHome.scene.json", R"("Content": \{"children": \{)",
       R"("Content": {"components": {"RectTransform": {"anchor": "Center"}, "UISaveZone": {"isSetupOnAwake": false}},
          "children": {)"}}},
    // A button that nothing hides may stand right beside another control: the pause popup's Close next to the Music
    // switch, edge to edge.
    {Play::Pause,
     {{"Scenes/PopupPause.scene.json", R"("anchor": *"Bottom", *"position": *\[165, 206\])",
       R"("anchor": "Top", "position": [-90, -354])"}}},
    // A popup's moving part shows at rest, wherever the template puts it.
    {Play::Pause,
     {{"Scenes/PopupPause.scene.json", R"("Content": \{"children": \{)",
       R"("Content": {"components": {"RectTransform": {"position": [3000, 0]}}, "children": {)"}}},
    // A clip that plays by itself leaves the popup as it ends: a button that pops in from nothing, and a flash over the
    // panel that takes presses until it goes.
    {Play::Pause,
     {{"Scenes/PopupPause.scene.json", R"("Close": \{)", R"("Close": {"scale": 0, )"},
      {"Scenes/PopupPause.scene.json", R"("size": \[410, 160\]\},)",
       R"($&"ClipPlayer": {"clips": ["UI/Clips/PopIn.clip"], "playAutomatically": true},)"}}},
    {Play::Pause,
     {{"UI/Clips/FlashOut.clip.json", "", R"({"curves": [{"property": "active", "keys": [[0, 1], [0.3, 0]]}]})"},
      {"Scenes/PopupPause.scene.json", R"("Hint": *\{"components": *\{[^{}]*\{[^}]*\},[^{}]*\{[^}]*\}\s*\}\})",
       R"($&, "Flash": {"components": {"RectTransform": {"anchor": "Stretch"},
          "Image": {"sprite": "Art/UI/Panel.svg", "color": "#ffffff80"}, "Button": {},
          "ClipPlayer": {"clips": ["UI/Clips/FlashOut.clip"], "playAutomatically": true}}})"}}},
    // The battle's curtain takes presses only while it covers the screen.
    {Play::Pause,
     {{"Scenes/ScreenGame.scene.json", R"("color": "#231a2e", "blocksPointer": false)", R"("color": "#231a2e")"}}},
    // A button on a canvas that is left disabled never shows.
    {Play::Pause,
     {{"Scenes/PopupPause.scene.json", R"("Hint": *\{"components": *\{[^{}]*\{[^}]*\},[^{}]*\{[^}]*\}\s*\}\})",
       R"($&, "Spare": {"components": {"RectTransform": {"size": [300, 120]}, "Canvas": {"enabled": false}},
          "children": {"Go": {"extends": "UI/Button.prefab", "components": {"RectTransform": {"size": [300, 120]}}}}})"}}},
    // A zone perk may be taken as often as the level has zones for it, or less often; one that is never offered (of
    // MaxCount 0, or of a tier that an offer does not draw), or whose owner takes it too, needs none.
    {Play::Battle,
     {{"Levels/Level.base.json", R"("Zones/Damage1", "Zones/Damage2")", R"("Zones/Damage1")"},
      {"Levels/Level.base.json", R"(\["Zones/Shield"\])", R"(["Zones/Shield", "Zones/Shield2"])"},
      {"Levels/Level.base.json", R"("Damage2": \{\n[^\n]*\n[^\n]*\n *\},)", ""},
      {"Levels/Level.base.json", R"("Shield": \{"extends")",
       R"("Shield2": {"extends": "Levels/Zones/Shield.prefab"}, $&)"},
      {"Sheets/Perks.csv", ",PATH,,1,NO2,", ",PATH,,2,NO2,"},
      {"Sheets/Perks.csv", ",PATH,,2,NO2,", ",PATH,,1,NO2,"}}},
    // The heal perk taken once, whatever its MaxCount was ("$01" is the first group).
    {Play::Battle,
     {{"Sheets/Perks.csv", "(PATH_HEAL,(?:[^,]*,){4})[^,]*,", "$011,"},
      {"Sheets/Perks.csv", "PATH_SHIELD,[^\n]*",
       "$&\nPATH_BUFF_SPEED,Path,A zone that no level has,PATH,,0,NO2,,,,,,,,\n"
       "PATH_BUFF_SLOW,Path,A zone of no tier that is drawn,PATH,,1,NO0,,,,,,,,\n"
       "PATH_BUFF_GUNS,Path,Machine guns deal <color=green>+10%</color> damage,PATH,CAR001,2,NO2,,,,,,,,DMG=0.1"}}},
    // The game plays with no zone perk, so none need be named "Path"; and a perk of the city may bring more than one of
    // the turrets that the city puts in place, or more picks of it, as long as the city has a base for each.
    {Play::Battle, {{"Sheets/Perks.csv", R"(\nPATH_[\s\S]*)", "\n"}}},
    {Play::Battle,
     {{"Sheets/Perks.csv", "(PERK051,(?:[^,]*,){3})(CORE001),2,((?:[^,]*,){5})CCW001", "$1$2,1,$3CCW001 CCW001"}}},
    {Play::Battle,
     {{"Sheets/Perks.csv", "(PERK051,(?:[^,]*,){3})(CORE001),2,", "$1$2,3,"},
      {"Units/Core.prefab.json", R"("Base2"\])", R"("Base2", "Base3"])"},
      {"Units/Core.prefab.json", R"("Base2": \{\},)", R"("Base2": {}, "Base3": {},)"}}},
    // A city that no level has may be there, and the city of every level may have a template of its own.
    {Play::Battle,
     {{"Sheets/Characters.csv", "CORE001,City,Units/Core.prefab,([^\n]*)",
       "CORE001,City,Units/Fort.prefab,$1\nCORE002,Old Town,Units/Core.prefab,$1"},
      {"Units/Fort.prefab.json", "",
       R"({"extends": "Units/Core.prefab", "children": {"View": {"components": {"SpriteRenderer": {"sortingOrder": 1}}}}})"}}},
    // The train's bumper stands in the level's template, and takes only its row, which needs no template of its own.
    {Play::Battle, {{"Sheets/Effects.csv", "FX007,Bumper,Effects/Bumper.prefab,", "FX007,Bumper,,"}}},
    // Counts and times of 0 play as none, a wagon perk of MaxCount 0 is taken once, and steps of experience may fall.
    {Play::Battle,
     {{"Sheets/Levels.csv", ",W1,WALKER,0,18,1,0.8,", ",W1,WALKER,0,18,1,0,"},
      {"Sheets/Levels.csv", ",W2,WALKER,4,10,", ",W2,WALKER,4,0,"},
      {"Sheets/Levels.csv", ",CORE001,30 60 100 ", ",CORE001,30 0 20 "},
      {"Sheets/Perks.csv", ",CORE,CAR002,3,NO0,", ",CORE,CAR002,0,NO0,"},
      {"Sheets/Perks.csv", ",CARRIAGE,CAR001,4,NO3,", ",CARRIAGE,CAR001,0,NO3,"}}},
    // Splits that end are played out, and a death skill of a unit that does not split as it dies is never made.
    {Play::Battle,
     {{"Sheets/Skills.csv", "GAZER GAZER", "SLIME_KING SLIME_KING"},
      {"Sheets/Levels.csv", "W6,RAMMER,12,1,1,1,LINE_PATTERN,TOP,[^\n]*",
       "W6,TWIN_HORROR,12,1,1,1,LINE_PATTERN,TOP,"}}},
    {Play::Battle,
     {{"Sheets/Characters.csv", "(GAZER,(?:[^,]*,){7}),", "$1SPLIT_TWINS,"},
      {"Sheets/Levels.csv", "W6,RAMMER,12,1,1,1,LINE_PATTERN,TOP,[^\n]*",
       "W6,TWIN_HORROR,12,1,1,1,LINE_PATTERN,TOP,"}}},
    // An enemy stops where its shortest reach first always holds a wagon: the Brute's fists, ahead of it, just within
    // the reach of rockets, which a train need not have; or behind it, when it comes from below (a Brute of its own,
    // so that those that any level sends from the top keep their reach); and a longer second weapon does not hold it
    // back.
    {{{"Sheets/Weapons.csv", "SLAM,ATK_SPEED=1.7 ATK_RANGE=0.5", "SLAM,ATK_SPEED=1.7 ATK_RANGE=3.3"}}},
    {Play::Battle,
     {{"Sheets/Weapons.csv", "\nSLAM,",
       "\nFAR_SLAM,Far Slam,Weapons/Fists.prefab,ENEMY,CLOSEST,Patterns/Single.asset,SLAM,ATK_SPEED=1.7 "
       "ATK_RANGE=3.5$&"},
      {"Sheets/Characters.csv", "\nBRUTE,",
       "\nBACK_BRUTE,Back Brute,Units/Brute.prefab,TravuneVFX/HitSplat.prefab,TravuneVFX/DeathBurstBoss.prefab,"
       "BOSS_ZOMBIE,100,FAR_SLAM,,HP=1300 MOVE_SPEED=0.65$&"},
      {"Sheets/Levels.csv", "W6,RAMMER,12,1,1,1,LINE_PATTERN,TOP,", "W6,BACK_BRUTE,12,1,1,1,LINE_PATTERN,BOTTOM,"}}},
    {{{"Sheets/Weapons.csv", "SPIT,ATK_SPEED=2.2 ATK_RANGE=2.3", "SPIT,ATK_SPEED=2.2 ATK_RANGE=4"}}},
    // One that the train never hits, but whose reach comes to the city, fights it: the battle ends, here in a loss.
    {Play::Battle,
     {{"Units/Brute.prefab.json", R"("position": *\[0, -0.9\])", R"("position": [0, -5])"},
      {"Sheets/Levels.csv", "W6,RAMMER,12,1,1,1,LINE_PATTERN,TOP,", "W6,BRUTE,12,1,1,1,LINE_PATTERN,TOP,"}}},
    // An enemy that is given nothing to attack with is asked for no attack.
    {Play::Battle,
     {{"Sheets/Characters.csv", "(WALKER,(?:[^,]*,){6})CLAWS,", "$1,"},
      {"Art/Enemies/Walker.skeleton.json", R"("Attack" *:)", R"("Lurch":)"}}},
    // A weapon may fire another's projectiles, when it sends them out as their class is made for.
    {Play::Battle,
     {{"Sheets/Weapons.csv", "Row.asset,BULLET,", "Row.asset,LASER,"},
      {"Sheets/Weapons.csv", "WideRow.asset,LOG,", "WideRow.asset,BULLET,"}}},
    {Play::Battle, {{"Sheets/Weapons.csv", "SCRATCH,ATK_SPEED=1.3", "ROCKET,ATK_SPEED=1.3"}}},
    // Only a weapon on the player's side searches by the crowd: an enemy's, and a skill, fall back on no strategy.
    {Play::Battle,
     {{"Levels/Level.base.json", R"("grid": *"Grid",)", ""}, {"Sheets/Skills.csv", ",CLOSEST,", ",CROWDED,"}}},
    {Play::Battle,
     {{"Levels/Level.base.json", R"("grid": *"Grid",)", ""},
      {"Sheets/Weapons.csv", "(CLAWS,[^,]*,[^,]*,[^,]*,)CLOSEST", "$1CROWDED"}}},
    // A third panel is never due, and stays hidden.
    {Play::Battle,
     {{"Services/Tutorial.prefab.json", R"("BattleStep": *\{[^}]*\},)",
       R"($& "Epilogue": {"extends": "UI/Tutorial/BattleStep.base"},)"}}},
    {Play::Cards,
     {{"Cards/TalentCards.asset.json", R"("baseDrawPrice": *500)", R"("baseDrawPrice": 0)"},
      {"Cards/TalentCards.asset.json", R"("increasePricePerDraw": *50)", R"("increasePricePerDraw": 0)"}}},
    // A draw of fewer cards than the reveal has views leaves the rest hidden.
    {Play::Cards, {{"Cards/TalentCards.asset.json", R"("cardQuantityPerDraw": *3)", R"("cardQuantityPerDraw": 1)"}}},
    {Play::Battle,
     {{"Scenes/PopupPerks.scene.json", R"(, *"Canvas/Content/Page/Perk2")", ""},
      {"Scenes/PopupPerks.scene.json", R"("Perk2": *\{[^}]*\}\}\},)", ""}}},
    // Four smaller cards, in the room of three and clear of the tutorial's plates.
    {Play::Battle,
     {{"Scenes/PopupPerks.scene.json", R"("Canvas/Content/Page/Perk2")", R"($&, "Canvas/Content/Page/Perk3")"},
      {"Scenes/PopupPerks.scene.json", R"("Perk0": [\s\S]*"Perk2": *\{[^}]*\}\}\},)",
       R"("Perk0": {"extends": "UI/Battle/PerkCard.prefab", "scale": 0.75, "components": {"RectTransform": {"position": [0, 425]}}},
          "Perk1": {"extends": "UI/Battle/PerkCard.prefab", "scale": 0.75, "components": {"RectTransform": {"position": [0, 210]}}},
          "Perk2": {"extends": "UI/Battle/PerkCard.prefab", "scale": 0.75, "components": {"RectTransform": {"position": [0, -5]}}},
          "Perk3": {"extends": "UI/Battle/PerkCard.prefab", "scale": 0.75, "components": {"RectTransform": {"position": [0, -220]}}},)"}}},
    {Play::Battle,
     {{"Scenes/PopupPerks.scene.json", R"("Title": *\{)",
       R"("Flourish": {"components": {"RectTransform": {"size": [200, 40]}, "Image": {"sprite": "Art/UI/Panel.svg"}}}, $&)"}}},
    {Play::Battle, {{"Levels/Track.asset.json", R"("radius": *2)", R"("radius": 3.2)"}}},
    // A zone may give another zone's effect, by its id.
    {Play::Battle, {{"Levels/Zones/Damage.prefab.json", R"("effectId": *"FX020")", R"("effectId": "FX021")"}}},
    // A collider on a unit's layer belongs to the unit above it.
    {Play::Battle,
     {{"Units/Core.prefab.json", R"("Base1": *\{\})",
       R"("Base1": {"layer": "Core", "components": {"CircleCollider": {"radius": 0.1}}})"}}},
    // A panel may stand in a plain object, a grid may hold other things than cells, and a card's button may be shown
    // with the card.
    {Play::Battle,
     {{"Services/Tutorial.prefab.json", R"(("BattleStep": *\{[^}]*\}),)",
       R"("Group": {"components": {"RectTransform": {"anchor": "Stretch"}}, "children": {$1}},)"}}},
    {Play::Cards,
     {{"Scenes/SceenTalentCards.scene.json", R"("Card5": *\{)",
       R"("Spacer": {"components": {"RectTransform": {}, "Image": {"sprite": "Art/UI/Panel.svg"}}}, $&)"}}},
    {Play::Cards,
     {{"UI/Cards/GridCard.prefab.json", R"("openCardBtn": *".")", R"("openCardBtn": "Owned")"},
      {"UI/Cards/GridCard.prefab.json", R"("Owned": *\{)", R"($&"components": {"Button": {}}, )"},
      {"UI/Cards/GridCard.prefab.json", R"(,\s*"Button": *\{\},\s*"ButtonEffect": *\{[^}]*\})", ""}}},
    // Each view of the perk popup reads only its part of the art: the cards no wagon, the strip no perk.
    {Play::Battle,
     {{"UI/Battle/PerkCard.prefab.json", R"("UI/PerkTierResource.asset")", R"("UI/CardArt.asset")"},
      {"UI/CardArt.asset.json", "", CardArt}}},
    {Play::Battle,
     {{"Scenes/PopupPerks.scene.json", R"("UI/PerkTierResource.asset")", R"("UI/StripArt.asset")"},
      {"UI/StripArt.asset.json", "", StripArt}}},
    // Then the shared art needs no wagons.
    {Play::Battle,
     {{"Scenes/PopupPerks.scene.json", R"("UI/PerkTierResource.asset")", R"("UI/StripArt.asset")"},
      {"UI/StripArt.asset.json", "", StripArt},
      {"UI/PerkTierResource.asset.json", R"("wagonIcons": *\[[^\]]*\])", R"("wagonIcons": [])"}}},
    // The strip shows a wagon by its first weapon only: the flame wagon's second, "Back Flame", needs no picture.
    {Play::Battle,
     {{"UI/PerkTierResource.asset.json", R"("Flame", *("perkIcon": *"Art/UI/Perks/FlameWagon.svg"))",
       R"("Flame Thrower", $1)"}}},
    // With no home screen named, the back key at the first screen quits, and the rest plays as ever.
    {Play::Battle, {{"Scenes/Main.scene.json", R"("m_HomeSceneName": *"ScreenHome")", R"("m_HomeSceneName": "")"}}},
    // A burst that takes itself away beside the close button leaves the button be, as does an arrow that goes.
    {Play::Battle,
     {{"UI/Tutorial/BattleStep.base.json", R"("CityArrow": *\{)",
       R"("Sparks": {"extends": "TravuneVFX/HitSpark.prefab", "components": {"RectTransform": {}}}, $&)"}}},
    {Play::Battle,
     {{"UI/Tutorial/BattleStep.base.json", R"("CityArrow":[^\n]*\[0, -130\]\})",
       R"($&, "AutoDisableObject": {"showTime": 0.5})"}}},
    // Nor does one that never plays, or is left disabled.
    {Play::Battle,
     {{"UI/Tutorial/BattleStep.base.json", R"("UI/Page.base")", R"("TravuneVFX/OneShot.base")"},
      {"UI/Tutorial/BattleStep.base.json", R"("Page": *\{)",
       R"($&"components": {"ParticleSystem": {"playOnAwake": false}, "DisableObjectWhenPSDone": {"lifetime": 0}}, )"}}},
    {Play::Battle,
     {{"UI/Tutorial/BattleStep.base.json", R"("UI/Page.base")", R"("TravuneVFX/OneShot.base")"},
      {"UI/Tutorial/BattleStep.base.json", R"("Page": *\{)",
       R"($&"components": {"ParticleSystem": {"enabled": false}, "DisableObjectWhenPSDone": {"enabled": false}}, )"}}},
    // Nor on the tutorial's own object, or on a panel's.
    {Play::Battle,
     {{"Services/Tutorial.prefab.json", R"("TutorialController": *\{[^}]*\})",
       R"($&, "AutoDisableObject": {"showTime": 1, "enabled": false})"},
      {"UI/Tutorial/BattleStep.base.json", R"("Tut2": *\{)",
       R"("ParticleSystem": {"playOnAwake": false}, "DisableObjectWhenPSDone": {"lifetime": 0}, $&)"}}},
    // A particle system that fills up, and a trail that never fades, cost a frame only so much: the births that find
    // the system full are lost, and the trail keeps its newest marks.
    {Play::Battle,
     {{"TravuneVFX/HitSplat.prefab.json", R"("lifetime": *\[0.22, 0.36\])", R"("rate": 200, "lifetime": [12, 14])"}}},
    {Play::Battle, {{"TravuneVFX/HitSplat.prefab.json", R"("count": *4)", R"("count": 5000)"}}},
    {Play::Battle,
     {{"Units/MachineGunWagon.prefab.json", R"("children": *\{)",
       R"($& "Trail": {"components": {"TrailRenderer": {"time": 1000, "minVertexDistance": 0}}},)"}}},
    // However fast a skeleton runs, a frame passes over the loops that come round whole within it.
    {Play::Battle, {{"Units/Walker.prefab.json", R"("Art/Enemies/Walker.skeleton")", R"($&, "timeScale": 50)"}}},
    {Play::Battle,
     {{"Weapons/MachineGun.prefab.json", R"("Art/Train/MachineGunGun.skeleton")", R"($&, "timeScale": 1e30)"}}},
    // A rectangle hangs in the nearest one above it, also through an object that has none.
    {Play::Pause,
     {{"Scenes/PopupPause.scene.json", R"("Hint": *\{"components": *\{[^{}]*\{[^}]*\},[^{}]*\{[^}]*\}\s*\}\})",
       R"("Group": {"children": {$&}})"}}},
    // A hit spark may look like a unit, as long as it is not one: a skeleton that plays, and a spinner.
    {Play::Battle,
     {{"TravuneVFX/HitSpark.prefab.json", R"("components": *\{)",
       R"($& "SkeletonAnimation": {"skeleton": "Art/Enemies/TwinHorror.skeleton", "animation": "Move", "loop": true},
          "SkeletonRenderer": {"sortingOrder": 40}, "RotateView": {"rotateSpeed": 90},
          "CharacterView": {"anim": ".", "render": ".", "rotateView": "."},)"}}},
    // A template with the root of a screen or popup can only be the top of a scene that extends it.
    {Play::Pause,
     {{"UI/PausePopup.prefab.json", "", R"({"extends": "UI/Popup.base"})"},
      {"Scenes/PopupPause.scene.json", R"("UI/Popup.base")", R"("UI/PausePopup.prefab")"}}},
    // What a level is made of may stand elsewhere; only its controller must be made by the game manager.
    {Play::Battle,
     {{"UI/Tutorial/BattleStep.base.json", R"("extends": "UI/Page.base",\s*"children": *\{)",
       R"($& "Island": {"scale": 40, "extends": "Levels/Lands/Meadow.prefab"},)"}}},
    {Play::Battle,
     {{"Levels/Level1.prefab.json", R"("children": *\{)",
       R"($&"Sign": {"position": [0, -3], "scale": 0.01, "components": {"RectTransform": {"size": [200, 80]},
          "Canvas": {"renderMode": "WorldSpace", "sortingOrder": 40}},
        "children": {"Words": {"components": {"Text": {"text": "Hold the line!", "fontSize": 40}}}}}, )"}}},
};

// Takes the card after the one taken last time, so that each takes presses, and plays the level to its end. Every card
// on offer must take a press once the popup does.
void PlayBattle(Drive::GameRun& game) {
    game.Tap("Play");
    int offers = 0;
    Drive::Autoplay(game, 1200, [&](const std::vector<std::string>& offer) {
        for (size_t position = 0; position < offer.size(); ++position)
            EXPECT_TRUE(game.FindTappable(fmt::format("Perk{}", position)))
                << "Perk" << position << " of " << offer.size() << " takes no press (" << game.Situation() << ")";
        return offers++ % static_cast<int>(offer.size());
    });
}

// What a press on the grid's cell of that card would reach: the cell, or a control within it.
Vec2 CellOf(const Drive::GameRun& game, int card) {
    const std::string cell = fmt::format("Card{}", card);
    for (const Platform::Ref<Control>& control : game.Tappable())
        for (Platform::Ref<SceneObject> each = &control->GetObject(); each; each = each->Parent())
            if (each->Name() == cell) return control->ScreenCenter();
    throw Drive::CommandError(fmt::format("{} takes no press ({})", cell, game.Situation()));
}

// Opens the pause popup over a battle, and goes back to the battle.
void PlayPause(Drive::GameRun& game) {
    game.Tap("Play");
    game.Until("PopupPerks");
    game.Tap("Perk0");
    game.Until("ScreenGame");
    game.Tap("Pause");
    game.Until("PopupPause");
    game.Tap("Close");
    game.Until("ScreenGame");
}

// Draws, and opens each card of the grid and closes it again.
void PlayCards(Drive::GameRun& game) {
    using namespace Qorbel::Lumvark;
    const TalentCards::TalentsCardData& cards = Global::GameManager::Instance().TalentCards();
    TalentCards::TalentsCardModel::Instance().AddTalentCard(cards, cards.talentCardItems);
    game.Tap("TabCards");
    game.Until("SceenTalentCards");
    game.Tap("Draw");
    game.Until("PopupOpenCards");
    game.Back();
    for (const TalentCards::TalentCardItem& card : cards.talentCardItems) {
        game.Until("SceenTalentCards");
        game.Touch(CellOf(game, card.cardIndex));
        game.Until("PopupUpgradeCard");
        game.Tap("Close");
    }
    game.Until("SceenTalentCards");
}

class SoundContentTest : public TestWithParam<Sound> {};

// A logged error, a refusal at any point of the boot, or a hang fails it.
TEST_P(SoundContentTest, IsAcceptedAndPlays) {
    const Sound& sound = GetParam();
    SCOPED_TRACE(Describe(sound.edits) + " and the result must start and play");
    const TempFolder folder;
    fs::copy(App::DefaultContentFolder(), folder.Path(), fs::copy_options::recursive);
    for (const Edit& edit : sound.edits) ASSERT_NO_FATAL_FAILURE(Apply(folder.Path(), edit));

    const std::optional<FatalError> failure = App::CheckContent(folder.Path());
    ASSERT_FALSE(failure) << "The start refuses the shipped content with this row's edits: " << failure->reason;

    const TempFolder data;
    if (sound.play == Play::Cards || sound.play == Play::Pause) {
        fs::create_directory(data.Path() / "default");
        std::ofstream(data.Path() / "default" / "save.json") << R"({"CurTut": 2, "Currency": {"GOLD": 100000}})";
    }
    Drive::GameRunOptions options;
    options.runtime.contentFolders = {folder.Path()};
    options.runtime.dataFolder = data.Path();
    options.runtime.logSink = [](LogLevel severity, std::string_view line) {
        if (severity == LogLevel::Error) ADD_FAILURE() << line;
    };
    Drive::GameRun game(options);
    game.Until("ScreenHome");
    if (sound.play == Play::Battle) PlayBattle(game);
    if (sound.play == Play::Cards) PlayCards(game);
    if (sound.play == Play::Pause) PlayPause(game);
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundContentTest, ValuesIn(SoundContent));

using OddContent = RuntimeTest;

TEST_F(OddContent, ABlockWithNothingToFitIntoKeepsItsScale) {
    runtime.emplace(options);
    App::RegisterTypes();
    const auto block = Spawn(R"({"components": {"RectTransform": {"size": [10, 10]}, "ScaleToFit": {}}})");
    Step(2);
    EXPECT_THAT(block->LocalScale(), IsNearPoint(1, 1));
}

}  // namespace
