#include "drive/Referee.h"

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

void Lose(Session& session) {
    LevelController::Current().OnLose();
    session.Until("PopupEnd");
}

void Pause(Session& session) {
    session.Tap("Pause");
    session.Until("PopupPause");
}

/// The complaint, and how a faulty game would earn it in a running battle.
const std::pair<const char*, void (*)(Session&)> Faults[] = {
    {"an error was logged", [](Session&) { LogError("Broken"); }},
    {"the battle runs behind PopupPause", [](Session&) { YwSceneManager::Instance()->PopUp("PopupPause"); }},
    {"a unit was hit behind PopupPause",
     [](Session& session) {
         Pause(session);
         EventDispatcher::Instance().Post(GameEvents::OnTakenDamage({}, 1, false));
     }},
    {"PopupSettings lies on top of PopupPause",
     [](Session& session) {
         Pause(session);
         YwSceneManager::Instance()->PopUp("PopupSettings");
     }},
    {"where 0 was due",
     [](Session& session) {
         Lose(session);
         session.Tap("Claim");
         UserData::Instance().AddCurrency(CurrencyTypes::GOLD, UserData::Instance().GetCurrency(CurrencyTypes::GOLD));
     }},
    {"without paying",
     [](Session& session) {
         Lose(session);
         Qorbel::Lumvark::UI::ReturnHome();
     }},
    {"nothing to tap", [](Session&) { GameManager::Instance().PauseGame(); }},
    {"nothing to tap",
     [](Session& session) {
         Pause(session);
         TutorialController::Instance().BlockTouch(true);
     }},
    {"nobody hits anybody",
     [](Session&) {
         GameManager::Instance().UnregisterManualUpdate(LevelController::Current());
         for (const Ref<Character>& enemy : LevelController::Current().Spawner()->Zombies()) Destroy(enemy);
     }},
};

TEST(RefereeTest, CallsEachKindOfFoul) {
    for (const auto& [complaint, commit] : Faults) {
        const TempFolder data;
        Session session({.runtime = {.contentFolders = {App::DefaultContentFolder()},
                                     .dataFolder = data.Path(),
                                     .logSink = [](LogLevel, std::string_view) {}},
                         .fps = 15});
        const Referee referee(session);
        session.Tap("Play");
        ASSERT_TRUE(Reach(session, Awkward::Orbs));

        const auto play = [&] {
            commit(session);
            session.Wait(Referee::LongestStalemate + 5);
        };
        EXPECT_THAT(play, ThrowsMessage<CommandError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Drive
