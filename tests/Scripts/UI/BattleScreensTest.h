/*
 * Replaces the battle's data sheets and prefabs with tiny ones, so that tests decide when
 * experience arrives, when a boss appears and when a perk is chosen. StandInForTheBattle writes
 * the files, StartBattle then walks from the home screen through the first perk choice into play,
 * and the remaining helpers act on the running level. Level and its users need that battle to be
 * running, as they go through the current level controller.
 */
#pragma once

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Global/Save/GameData.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/UI/Perks/PopupPerks.h"
#include "Scripts/UI/ScreensTest.h"

namespace Qorbel::Lumvark::UI {

using namespace Gameplay;

/// The shipped battle screens over a level in which nothing happens unless the test makes it.
/// It has two waves and 46 gold, a level-up every 4 experience, and two wagons on offer.
class BattleScreensTest : public ScreensTest {
protected:
    static LevelController& Level() { return LevelController::Current(); }
    static TutorialController& Tutorial() { return TutorialController::Instance(); }
    static bool IsPlaying() { return GameManager::Instance().GameState() == GameState::PLAY; }
    static const auto& ChosenPerks() { return Level().PerkSelecter()->SelectedPerks(); }
    static void GiveExp(int amount) { EventDispatcher::Instance().Post(GameEvents::OnReceiveExp{amount}); }

    /// As a save that has come that far would.
    static void SkipTutorialTo(int step) {
        // Just the step is filled in, and just the tutorial loads this save, so other progress
        // stays as it was.
        GameData save;
        save.CurTut = step;
        Tutorial().LoadData(save);
    }

    /// From the home screen into play, with one wagon and no tutorial.
    void StartBattle() {
        // The step has to be set before the battle opens, or the tutorial could take part in it.
        SkipTutorialTo(2);
        Open("Play", "PopupPerks");
        Open("Perk0", "ScreenGame");
    }

    Ref<Character> SpawnBoss() {
        // Takes the enemy of the level's first row, here BOSS with 200 HP, since the waves
        // themselves are held back by a delay of 9999.
        const CharacterRow& boss = *Level().LevelData().begin()->Zombie;
        return Await(Level().Spawner()->SpawnCharacter(boss, {0, 5, 0}, {}, {}));
    }

    bool CanTapWithin(std::string_view name, float seconds) {
        // Returns as soon as the control can be tapped, and false if the time runs out first.
        return RunUntil([&] { return static_cast<bool>(Tappable(name)); }, seconds);
    }

    /// Both presses land in one frame.
    void DoubleTap(std::string_view name) {
        Touch(Tappable(name)->ScreenCenter());
        Tap(name);
    }

    void StandInForTheBattle() override {
        // A header without rows gives a sheet that loads but is empty.
        for (const std::string sheet : {"Effects", "Projectiles", "Skills"}) AddFile("Sheets/" + sheet + ".csv", "Id");
        // The second row leaves the level columns blank and so adds wave W2 to L1. Each 4 in
        // ExpThreshold is one level-up, so GiveExp(4) earns the first.
        AddFile("Sheets/Levels.csv",
                "Id,Name,IconAddr,PrefabAddr,Core,ExpThreshold,Rewards,WaveId,Zombie,Delay,Total,ZombiePerSpawn\n"
                "L1,Halt,UI/Levels/Level1.prefab,Level,CORE,4 4 4 4,GOLD=46,W1,BOSS,9999,1,1\n"
                ",,,,,,,W2,BOSS,9999,1,1\n");
        AddFile("Sheets/Characters.csv",
                "Id,Name,PrefabAddr,CharacterTypes,Weapons,BaseStats\n"
                "CORE,City,Core,CORE,,HP=100\n"
                "CAR001,Gunner,Wagon,CARRIAGE,GUN,\n"
                "CAR002,Bomber,Wagon,CARRIAGE,ROCKET,\n"
                "BOSS,Brute,Boss,BOSS_ZOMBIE,,HP=200\n");
        AddFile("Sheets/Weapons.csv",
                "Id,Name,PrefabAddr,TargetFaction,TargetStrategy,ProjectilePatternAddr,BaseStats\n"
                "GUN,Machine Gun,Gun,ENEMY,CLOSEST,Row,ATK_SPEED=1 ATK_RANGE=1\n"
                "ROCKET,Rocket,Gun,ENEMY,CLOSEST,Row,ATK_SPEED=1 ATK_RANGE=1\n");
        AddFile("Sheets/Perks.csv", perks);

        // Addresses in the sheets and in this object must match the file names below: Track,
        // SpawnArea, Row, Core, Wagon, Gun and Boss. Renaming one side alone leaves a reference
        // that finds nothing.
        AddFile("Level.json", R"({
            "components": {"LevelController": {"engine": ".", "spawner": ".", "perkSelecter": ".", "circlePath": "Track"},
                           "Engine": {}, "Spawner": {"spawnerSO": "SpawnArea"}, "PerkSelecter": {},
                           "ExpController": {"expPrefab": "Levels/ExpOrb.prefab"}}})");
        AddFile("Track.json", R"({"type": "CirclePathSettings"})");
        AddFile("SpawnArea.json", R"({"type": "Spawner_SO"})");
        AddFile("Row.json", R"({"type": "LinePattern"})");
        AddFile("Core.json", R"({"components": {"CoreCity": {}}})");
        AddFile("Wagon.json", R"({"components": {"Carriage": {}}})");
        AddFile("Gun.json", R"({"components": {"BasicGun": {}}})");
        AddFile("Boss.json", R"({"components": {"BasicZombie": {}}})");
    }

    /// Read at `Launch`.
    std::string perks =
        "Id,Name,Description,PerkTarget,Owner,MaxCount,Tier,NewCharacter.News\n"
        "GUN_WAGON,Machine Gun Wagon,Shoots,CORE,CAR001,9,NO0,CAR001\n"
        "ROCKET_WAGON,Rocket Wagon,Blasts,CORE,CAR002,9,NO0,CAR002\n";
};

}  // namespace Qorbel::Lumvark::UI
