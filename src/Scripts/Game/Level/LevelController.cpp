/*
 * Runs a battle: `Initialize` sets up the track, engine, spawner and core and opens the first perk
 * choice, then `ExecuteUpdate` spawns zombies and watches for the win. Arriving orbs and chosen
 * perks come in as events, which raise the player's level, add wagons or switch on zones. Winning
 * and losing both pass through `End`, whose stored result keeps later steps from acting on a
 * finished battle. The win and result coroutines check after their waits that the level is still
 * active.
 */
#include "Scripts/Game/Level/LevelController.h"

#include "Platform/Analytics/Analytics.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/Knockback.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/TargetingStrategy/GridController.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/Global/Utilities/Rewards.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

namespace {

/// No panel and no blocker outlasts the battle it explains.
void DismissTutorial() {
    if (const auto tutorial = TutorialController::Existing()) tutorial->Dismiss();
}

/// A transition that is under way may be the player's way out of the level, so a result lets it finish.
Task<> TransitionsOver() {
    const auto scenes = YwSceneManager::Instance();
    while (scenes && scenes->IsBusy()) co_await NextFrame();
}

}  // namespace

LevelController& LevelController::Current() {
    if (!IsExist()) throw CancelledError("The level is gone");
    return Instance();
}

const LevelRow& LevelController::LevelData() const {
    if (!levelData) throw std::logic_error("The level has not been given its row");
    return *levelData;
}

void LevelController::Declare(Fields& fields) {
    fields.Require("engine", engine);
    fields.Require("spawner", spawner);
    fields.Add("grid", grid);
    fields.Require("perkSelecter", perkSelecter);
    fields.Add("railway", railway);
    fields.Add("isPathLooped", isPathLooped);
    fields.Add("pathPerkObjs", pathPerkObjs);
    fields.Add("borderTop", borderTop);
    fields.Add("borderDown", borderDown);
    fields.Add("borderLeft", borderLeft);
    fields.Add("borderRight", borderRight);
    fields.Require("circlePath", circlePath);
    fields.Add("engineView", engineView);
    fields.Add("trainKnockback", trainKnockback);
    fields.Add("showDebug", showDebug);
    fields.Add("orthographicSize", orthographicSize);
}

// Each registration has its counterpart in `OnDisable`; an event added to one belongs in the
// other, or the bus would go on calling a disabled level.
void LevelController::OnEnable() {
    ManuallyUpdated::OnEnable();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.Register<GameEvents::OnZombieDied>(this, &LevelController::OnZombieDied);
    bus.Register<GameEvents::OnPerkChosen>(this, &LevelController::OnPerkChosen);
    bus.Register<GameEvents::OnReceiveExp>(this, &LevelController::OnReceiveExp);
}

void LevelController::OnDisable() {
    ManuallyUpdated::OnDisable();
    DismissTutorial();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.Unregister<GameEvents::OnZombieDied>(this, &LevelController::OnZombieDied);
    bus.Unregister<GameEvents::OnPerkChosen>(this, &LevelController::OnPerkChosen);
    bus.Unregister<GameEvents::OnReceiveExp>(this, &LevelController::OnReceiveExp);
}

Task<> LevelController::Initialize(const LevelRow& level) {
    // Holds `ExecuteUpdate` back until the last line: the wait for the core can span frames, and
    // no zombie may spawn before the set-up is complete.
    isInitialized = onWinCalled = false;
    // Only the address is kept, so the row must outlive the level.
    levelData = &level;
    CreateCirclePath();
    HideEngine();
    engine->Initialize(pathPoints, isPathLooped);
    spawner->Initialize(level);
    core = co_await spawner->SpawnCore(*level.Core);
    if (grid) grid->Initialize(core->Position());
    // Forced, because the game is still in `NO_PLAY` here and the usual check would refuse the
    // popup.
    ShowPopupPerk(true);
    InitBorder();
    isInitialized = true;
}

void LevelController::ExecuteUpdate() {
    if (!isInitialized) return;
    spawner->SpawnZombies();
    if (!onWinCalled && IsWin()) OnWin().Forget();
}

// An empty field between two waves is no win; spawning must be over as well.
bool LevelController::IsWin() const { return spawner->IsSpawnDone() && !spawner->HasZombieInLevel(); }

Task<> LevelController::OnWin() {
    // Set ahead of the first wait, so that the next frames do not start a second win.
    onWinCalled = true;
    co_await Delay(500ms);
    co_await TransitionsOver();
    // The battle may have been lost during the waits; the result that came first stands.
    if (!IsActiveAndEnabled() || result) co_return;
    // If the win no longer holds after the waits, clearing the flag lets `ExecuteUpdate` detect it
    // anew.
    if (!IsWin()) {
        onWinCalled = false;
        co_return;
    }
    // A level at index 2 passes 3 here.
    UserData::Instance().AddUnlockedLevel(GameManager::Instance().SheetGameData().Levels.IndexOf(*levelData) + 1);
    End(true);
    ShowResult().Forget();
    Analytics::Current().LevelCompleted();
}

void LevelController::OnLose() {
    // A repeated loss, or one after a win, changes nothing.
    if (result) return;
    End(false);
    Tweens::DelayedCall(this, 1, [this] { ShowResult().Forget(); }).SetUnscaled();
    Analytics::Current().LevelFailed("OutOfHP");
}

void LevelController::End(bool won) {
    // Stored before the pause is announced, so listeners already find a result, and `ResumeGame`
    // refuses from here on.
    result = GameResult{won, curKilledEnemies, Utilities::GetRewards(*levelData, spawner->WaveIndex())};
    GameManager::Instance().PauseGame();
    spawner->ReleaseAll();
    DismissTutorial();
}

Task<> LevelController::ShowResult() {
    co_await TransitionsOver();
    if (!IsActiveAndEnabled()) co_return;
    YwSceneManager& scenes = *YwSceneManager::Instance();
    if (scenes.HasPopUp()) scenes.Close();
    scenes.PopUp("PopupEnd", *result);
}

void LevelController::ShowPopupPerk(bool force) const {
    if (!force && (onWinCalled || GameManager::Instance().GameState() == GameState::NO_PLAY)) return;
    GameManager::Instance().PauseGame();
    YwSceneManager::Instance()->PopUp("PopupPerks");
}

void LevelController::OnReceiveExp(GameEvents::OnReceiveExp event) {
    // With a multiplier of 1.2, a drop of 12 gives 14.4 and counts as 14. The sum is formed in
    // `double`, where it cannot overflow as an `int` sum could.
    curExp = RoundToInt(static_cast<double>(curExp) + RoundToInt(engine->EXPMultiply() * event.ExpDrop));
    ++curKilledEnemies;
    const std::vector<int>& thresholds = levelData->ExpThreshold;
    // The last threshold is never used up: with 5 of them `curLevel` stops at 4, which keeps the
    // index in the final line valid. The signed size makes an empty list return here too.
    if (curLevel >= std::ssize(thresholds) - 1) return;
    if (curExp >= thresholds[curLevel]) {
        // One orb raises the level at most once. With 35 experience and a threshold of 10, 25
        // remain, and the next level-up has to wait for another orb even if that is enough.
        curExp -= thresholds[curLevel++];
        AudioManager::Instance().PlayAudio(AudioClipType::UI_LevelUp);
        ShowPopupPerk(false);
    }
    // Sent after a possible level-up, so it carries the remaining experience with the new level's
    // threshold.
    EventDispatcher::Instance().Post(GameEvents::OnPlayerTakeExp{curExp, thresholds[curLevel], curLevel});
}

void LevelController::OnPerkChosen(GameEvents::OnPerkChosen event) {
    const PerkRow& perk = *event.PerkData;
    if (Gameplay::PerkSelecter::IsSpawnCarriagePerk(perk)) {
        if (!perk.NewCharacter.IsExist()) return;
        for (const auto& wagon : perk.NewCharacter.News) SpawnCarriageNewPath(*wagon).Forget();
    }
    // A path perk without zones in this level ends the handling here, so it does not start the
    // tutorial either.
    if (perk.PerkTarget == PerkTarget::PATH && !SwitchOnZone(perk)) return;
    if (!result && TutorialController::IsDue(TutorialController::BattleStep)) StartRoutine(ShowTut2());
}

Routine LevelController::ShowTut2() {
    TutorialController::Instance().BlockTouch(true);
    co_await Delay(1500ms);
    // `End` has already dismissed the tutorial in that case; showing it now would put a panel over
    // a finished battle.
    if (result) co_return;
    GameManager::Instance().PauseGame();
    TutorialController::Instance().Show(TutorialController::BattleStep);
}

}  // namespace Qorbel::Lumvark::Gameplay
