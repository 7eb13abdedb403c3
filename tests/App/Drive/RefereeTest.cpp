/*
 * Plays a real battle once for each entry of a table of faults, commits the fault while the battle
 * runs, and expects a CommandError whose text holds the entry's complaint. The entries are pairs
 * of a text and a function without captures, so one loop can walk them all. Each pass builds its
 * own data folder, game and Referee, so one fault cannot colour the next.
 */
#include "drive/Referee.h"

#include <fstream>

#include "App/Boot.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/UI/ReturnHome.h"
#include "Support/RuntimeTest.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Lose(GameRun& game) {
    LevelController::Current().OnLose();
    game.Until("PopupEnd");
}

void Pause(GameRun& game) {
    game.Tap("Pause");
    game.Until("PopupPause");
}

/// The complaint, and how a faulty game would earn it in a running battle.
const std::pair<const char*, void (*)(GameRun&)> Faults[] = {
    {"an error was logged", [](GameRun&) { LogError("Broken"); }},
    {"the battle runs behind PopupPause", [](GameRun&) { YwSceneManager::Instance()->PopUp("PopupPause"); }},
    {"a unit was hit behind PopupPause",
     [](GameRun& game) {
         // The pause comes first, so that the hit is posted when the popup is already open.
         Pause(game);
         EventDispatcher::Instance().Post(GameEvents::OnTakenDamage({}, 1, false));
     }},
    {"PopupSettings lies on top of PopupPause",
     [](GameRun& game) {
         Pause(game);
         YwSceneManager::Instance()->PopUp("PopupSettings");
     }},
    {"where 0 was due",
     [](GameRun& game) {
         Lose(game);
         game.Tap("Claim");
         // Adds the present balance to itself, so 300 would become 600. A balance of 0 would leave
         // nothing to notice.
         UserData::Instance().AddCurrency(CurrencyTypes::GOLD, UserData::Instance().GetCurrency(CurrencyTypes::GOLD));
     }},
    {"without paying",
     [](GameRun& game) {
         Lose(game);
         Qorbel::Lumvark::UI::ReturnHome();
     }},
    {"nothing to tap", [](GameRun&) { GameManager::Instance().PauseGame(); }},
    {"nothing to tap",
     [](GameRun& game) {
         Pause(game);
         TutorialController::Instance().BlockTouch(true);
     }},
    {"nobody hits anybody",
     [](GameRun&) {
         // The level leaves the update list before its zombies go, so that its own update cannot
         // react to the emptied field.
         GameManager::Instance().UnregisterManualUpdate(LevelController::Current());
         for (const Ref<Character>& enemy : LevelController::Current().Spawner()->Zombies()) Destroy(enemy);
     }},
};

// Past the tutorial, whose steps block and free the touch as the battle goes, and would free what a fault blocks.
TEST(RefereeTest, CallsEachKindOfFoul) {
    for (const auto& [complaint, commit] : Faults) {
        const TempFolder data;
        std::filesystem::create_directory(data.Path() / "default");
        // The temporary stream closes at the end of this statement, so the save is complete on
        // disk before the game starts on that folder.
        std::ofstream(data.Path() / "default" / "save.json") << R"({"CurTut": 2})";
        GameRun game({.runtime = {.contentFolders = {App::DefaultContentFolder()},
                                  .dataFolder = data.Path(),
                                  .logSink = [](LogLevel, std::string_view) {}},
                      .fps = 15});
        // Declared after the game, so it is destroyed before it.
        const Referee referee(game);
        game.Tap("Play");
        ASSERT_TRUE(Reach(game, Awkward::Orbs));

        // The fault is committed inside the checked call, because the complaint may come while it
        // taps or waits, and not only in the long wait after it.
        const auto play = [&] {
            commit(game);
            game.Wait(Referee::LongestStalemate + 5);
        };
        EXPECT_THAT(play, ThrowsMessage<CommandError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Drive
