#pragma once

#include <memory>

#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Game/TalentCards/TalentsCardData.h"
#include "Scripts/Global/Update/UpdateRegistry.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Global {

/// Holds the game state and the sheets, steps every battle object, and starts and clears levels.
/// Battle objects take no per-frame calls from the engine, so a pause is nothing but a change of state.
class GameManager : public Pellorin::Utilities::Singleton::PersistentMonoSingleton<GameManager> {
public:
    /// The parent of everything that belongs to the running level.
    Ref<Transform> GameContainer() const { return gameContainer; }
    Ref<Camera> MainCamera() const { return mainCamera; }
    Global::GameState GameState() const { return gameState; }
    bool HasTalentCards() const { return talentCards != nullptr; }
    const Lumvark::TalentCards::TalentsCardData& TalentCards() const;
    bool HasSheetGameData() const { return sheetGameData != nullptr; }
    /// Throws until the sheets are loaded.
    const Data::SheetContainer& SheetGameData() const;

    void RegisterManualUpdate(Ref<IManualUpdate> member) { manualUpdates.Add(member); }
    void UnregisterManualUpdate(Ref<IManualUpdate> member) { manualUpdates.Remove(member); }
    void RegisterLateManualUpdate(Ref<IManualLateUpdate> member) { manualLateUpdates.Add(member); }
    void UnregisterLateManualUpdate(Ref<IManualLateUpdate> member) { manualLateUpdates.Remove(member); }

    /// Replaces the running level. The new one waits, paused, for its first perk choice.
    Task<> StartGame(const Data::LevelRow& levelData);
    Task<> CleanGame();
    void PauseGame();
    /// Pauses, and refuses to resume for as long as that object is active.
    void PauseWhileShown(Ref<SceneObject> overlay);
    /// Does nothing while something else holds the pause: whichever ends last resumes.
    void ResumeGame();

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Task<> Initialize();
    bool IsPauseHeld() const;

    Ref<Transform> gameContainer;
    Ref<Camera> mainCamera;
    Global::GameState gameState = GameState::NO_PLAY;
    std::shared_ptr<const Lumvark::TalentCards::TalentsCardData> talentCards;
    UpdateRegistry<IManualUpdate> manualUpdates;
    UpdateRegistry<IManualLateUpdate> manualLateUpdates;
    std::shared_ptr<const Data::SheetContainer> sheetGameData;
    /// Cancelled when the level is left, so that a start still under way goes no further.
    CancellationSource currentLevel;
    bool isLevelLeft = false;
    Ref<SceneObject> pausingOverlay;
};

}  // namespace Qorbel::Lumvark::Global
