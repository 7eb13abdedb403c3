/*
 * Holds the play state that gates the battle's updates, loads the sheets at start-up and swaps
 * levels in and out of the game container. `Awake` does not wait for the sheets, so code that
 * needs them must expect the accessor to throw at first. `StartGame` clears the old level, loads
 * the new one and gives up if it was left meanwhile. Pauses are not counted: `ResumeGame` asks the
 * possible holders whether one still needs the pause.
 */
#include "Scripts/Game/GameManager.h"

#include "Platform/Analytics/Analytics.h"
#include "Platform/Assets/ContentFolder.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"
#include "common/Events/EventDispatcher.h"
#include "common/Tablora/TabloraController.h"

namespace Qorbel::Lumvark::Global {

void GameManager::Declare(Fields& fields) {
    fields.Require("gameContainer", gameContainer);
    fields.Add("mainCamera", mainCamera);
    fields.Add("talentCards", talentCards);
}

void GameManager::OnValidate() { Utilities::CheckClearable(*this, *gameContainer, "gameContainer"); }

void GameManager::Awake() {
    PersistentMonoSingleton::Awake();
    Initialize().Forget();
}

Task<> GameManager::Initialize() {
    using Pellorin::Mostavi::Tablora::Implementation::TabloraController;
    gameState = GameState::NO_PLAY;
    try {
        sheetGameData = co_await TabloraController::Instance().LoadContainerAsync<Data::SheetContainer>(
            TravuneAddr::SHEET_CONTAINER);
    } catch (const std::exception& error) {
        // No screen can work without the sheets.
        Runtime::Current().Fail(BadContentExitCode, error.what());
    }
}

const Lumvark::TalentCards::TalentsCardData& GameManager::TalentCards() const {
    if (!talentCards) throw std::logic_error("The game manager was given no talent cards");
    return *talentCards;
}

const Data::SheetContainer& GameManager::SheetGameData() const {
    if (!sheetGameData) throw std::logic_error("The sheets are not loaded");
    return *sheetGameData;
}

void GameManager::Update() {
    if (gameState == GameState::PLAY) manualUpdates.Run(&IManualUpdate::ExecuteUpdate);
}

// Late updates run during a pause too, unlike those in `Update`.
void GameManager::LateUpdate() { manualLateUpdates.Run(&IManualLateUpdate::ExecuteLateUpdate); }

Task<> GameManager::StartGame(const Data::LevelRow& levelData) {
    Task<> clearing = CleanGame();
    // `CleanGame` is no coroutine, so it has already replaced the source when it returns. Taken
    // before that call, the token would be the cancelled one; taken after the wait, it would miss
    // a level change during the clearing.
    const CancellationToken left = currentLevel.Token();
    co_await clearing;
    const Prefab<Gameplay::LevelController> level(co_await Assets::Load<Template>(levelData.PrefabAddr));
    // Another `StartGame` or `CleanGame` during either wait has cancelled this token; going on
    // would add a level that nobody wants any more.
    if (left.IsCancelled()) co_return;

    isLevelLeft = false;
    co_await level.Instantiate({.parent = gameContainer})->Initialize(levelData);
    AudioManager::Instance().PlayMusic(AudioClipType::BGM_Battle);
    Analytics::Current().LevelStarted(SheetGameData().Levels.IndexOf(levelData) + 1);
}

Task<> GameManager::CleanGame() {
    // The fresh source is in place before the old one is cancelled, so code woken by the
    // cancellation already sees the new one.
    std::exchange(currentLevel, {}).Cancel();
    isLevelLeft = true;
    gameState = GameState::NO_PLAY;
    // It is only destroyed at the end of the frame, and must do nothing until then.
    for (const Ref<SceneObject>& child : gameContainer->ChildRefs()) child->SetActive(false);
    return Utilities::ClearChildren(gameContainer);
}

void GameManager::PauseGame() {
    gameState = GameState::NO_PLAY;
    EventDispatcher::Instance().Post<GameEvents::OnPause>();
}

void GameManager::PauseWhileShown(Ref<SceneObject> overlay) {
    // Only the latest overlay is remembered; a second call replaces the first as holder of the
    // pause.
    pausingOverlay = overlay;
    PauseGame();
}

bool GameManager::IsPauseHeld() const {
    const auto level = Gameplay::LevelController::Existing();
    const auto scenes = YwSceneManager::Instance();
    const auto tutorial = TutorialController::Existing();
    // A level that was left holds the pause as well, so nothing can resume between `CleanGame` and
    // the creation of the next level.
    return isLevelLeft || (level && level->HasResult()) || (scenes && scenes->HasPopUp()) ||
           (tutorial && tutorial->IsShowing()) || (pausingOverlay && pausingOverlay->IsActiveInHierarchy());
}

void GameManager::ResumeGame() {
    // If a popup closes while the tutorial is still showing, the call ends here: the state stays
    // `NO_PLAY` and no `OnResume` is posted.
    if (IsPauseHeld()) return;
    gameState = GameState::PLAY;
    EventDispatcher::Instance().Post<GameEvents::OnResume>();
}

}  // namespace Qorbel::Lumvark::Global
