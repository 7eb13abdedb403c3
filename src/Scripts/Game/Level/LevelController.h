#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game/Level/GameResult.h"
#include "Scripts/Game/Level/Track.h"
#include "Scripts/Game/ManuallyUpdated.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Gameplay {

class Carriage;
class Engine;
class PerkSelecter;
class Spawner;
class TrainKnockback;

/// Runs one battle from its first perk choice to its one result. It is the root of the level's template, and the way
/// to the core, the train and the spawner for everything else.
class LevelController : public ManuallyUpdated<Pellorin::Utilities::Singleton::MonoSingleton<LevelController>> {
public:
    /// The running level. Unlike `Instance` it never makes one: it throws a `CancelledError` instead.
    static LevelController& Current();

    Ref<Gameplay::Engine> Engine() const { return engine; }
    Ref<Character> Core() const { return core; }
    Ref<Gameplay::Spawner> Spawner() const { return spawner; }
    Ref<GridController> Grid() const { return grid; }
    /// The circle that the train runs on; null when the level has none.
    const CirclePathSettings* Track() const { return circlePath.get(); }
    Ref<Gameplay::PerkSelecter> PerkSelecter() const { return perkSelecter; }
    /// The zones that a path perk of that id switches on, one a pick; null when the level has none for it.
    const PathPerkObjs* ZonesOf(std::string_view perkId) const;
    /// The wagons on the circle, in the order they were added.
    const std::vector<Ref<Carriage>>& Carriages() const { return carriages; }
    int CurExp() const { return curExp; }
    /// The player's level in this battle, from 0.
    int CurLevel() const { return curLevel; }
    /// Counted as their orbs arrive.
    int CurKilledEnemies() const { return curKilledEnemies; }
    const LevelRow& LevelData() const;
    bool HasResult() const { return result.has_value(); }
    const std::optional<GameResult>& Result() const { return result; }

    Task<> Initialize(const LevelRow& level);
    void OnLose();
    void ShowEngine() const { SetEngineShown(true); }
    void HideEngine() const { SetEngineShown(false); }

    void ExecuteUpdate() override;
    void Declare(Fields& fields) override;
    void OnValidate() override;
    Loader SetUpBy() const override { return {.setsUp = "the game manager sets up only one, at the root of a level"}; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos() override;

private:
    void OnZombieDied(GameEvents::OnZombieDied) {}
    void OnPerkChosen(GameEvents::OnPerkChosen event);
    void OnReceiveExp(GameEvents::OnReceiveExp event);
    bool IsWin() const;
    Task<> OnWin();
    /// Stops the battle for good.
    void End(bool won);
    /// The end popup takes the place of one that is open.
    Task<> ShowResult();
    /// Unless forced, not in a pause and not once the last wave is beaten.
    void ShowPopupPerk(bool force) const;
    Routine ShowTut2();

    // The track and what stands on it.
    void CreateCirclePath();
    void HideLineRenderer() const;
    void PlaceZones() const;
    void InitBorder() const;
    void SetEngineShown(bool shown) const;
    Task<> SpawnCarriageNewPath(const CharacterRow& row);
    /// False when the level has no zones for that perk.
    bool SwitchOnZone(const PerkRow& perk) const;

    Ref<Gameplay::Engine> engine;
    Ref<Character> core;
    Ref<Gameplay::Spawner> spawner;
    Ref<GridController> grid;
    Ref<Gameplay::PerkSelecter> perkSelecter;
    Ref<LineRenderer> railway;
    bool isPathLooped = true;
    std::vector<Vec3> pathPoints;
    std::vector<Ref<Carriage>> carriages;
    std::vector<PathPerkObjs> pathPerkObjs;
    Ref<Transform> borderTop, borderDown, borderLeft, borderRight;
    std::shared_ptr<const CirclePathSettings> circlePath;
    Ref<Renderer> engineView;
    Ref<TrainKnockback> trainKnockback;
    int curExp = 0;
    int curLevel = 0;
    int curKilledEnemies = 0;
    const LevelRow* levelData = nullptr;
    bool isInitialized = false;
    bool onWinCalled = false;
    std::optional<GameResult> result;
    bool showDebug = true;
    float orthographicSize = 5;
};

}  // namespace Qorbel::Lumvark::Gameplay
