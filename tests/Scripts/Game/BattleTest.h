#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Physics/Collider.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Support/RuntimeTest.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

/// Every record of one kind that is posted while it exists. Make it after `Boot`.
template <class Event>
struct Heard : std::vector<Event> {
    Heard() { EventDispatcher::Instance().Register<Event>(this, &Heard::Note); }
    Heard(const Heard&) = delete;
    ~Heard() { EventDispatcher::Instance().Unregister<Event>(this, &Heard::Note); }
    void Note(Event event) { this->push_back(event); }
};

/// A battle run by the real game manager and screen manager, on small sheets and templates of its own (see
/// BattleContent.cpp). A test changes or adds content, and then calls `Start`:
///
///     AddTemplate("Boss", Enemy("SplitZombie"));
///     AddLike("ZOMBIE", "BOSS", {{"PrefabAddr", "Boss"}, {"BaseStats", "HP=50"}});
///     Start();
///     const Ref<Character> boss = Place("BOSS", {0, 3});
class BattleTest : public RuntimeTest {
protected:
    /// Column name to text.
    using Cells = std::map<std::string, std::string>;

    BattleTest();

    // Content, which is read at `Boot`. Ids are unique across the sheets.
    void AddRow(const std::string& sheet, const std::string& id, Cells cells);
    /// A copy of a row with some cells changed.
    void AddLike(const std::string& model, const std::string& id, const Cells& changes = {});
    void Set(const std::string& id, const Cells& changes);
    /// Any JSON file, by its address. One of that address is replaced.
    void AddTemplate(const std::string& address, std::string json) { files[address] = std::move(json); }
    /// Merges JSON into such a file.
    void Amend(const std::string& address, const std::string& json);
    /// A template whose root has one component; `fields` is JSON without its braces.
    static std::string With(const std::string& component, const std::string& fields = "");
    /// An enemy's template: a collider of radius 0.25, and a view with the skeleton "Skeleton".
    static std::string Enemy(const std::string& component, const std::string& fields = "");
    /// A talent card that the player owns at level 1.
    void AddOwnedCard(const std::string& target, const std::string& stat, float value);

    /// A new runtime from `options` (where `slowLoads` slows every load), on the battle screen with no level.
    void Boot();
    /// Starts a level, up to its first perk popup.
    void StartGame(const std::string& levelId = "LEVEL");
    /// Boots, starts the level and plays on with no perk chosen.
    void Start();
    /// Closes the front popup and resumes.
    void Resume();
    /// Posts the choice of a perk, and steps until what it adds has loaded.
    void Choose(const std::string& perkId);
    /// Spawns a unit, and steps until it is equipped. The battle stands still meanwhile.
    Ref<Character> Place(const std::string& id, Vec2 position);
    /// A hit from an attacker of its own, which no gate refuses.
    static void Hit(Ref<Character> unit, float damage);

    static GameManager& Game() { return GameManager::Instance(); }
    static const SheetContainer& Sheets() { return Game().SheetGameData(); }
    static LevelController& Level() { return LevelController::Current(); }
    static Ref<CoreCity> Core() { return Level().Core().As<CoreCity>(); }
    /// The living enemies, in the order they arrived.
    static std::vector<Ref<Character>> Enemies();
    static float Hp(Ref<Character> unit) { return unit->GetStatValue(HP); }
    static const std::vector<std::string>& PopUps() { return YwSceneManager::Instance()->OpenPopUps(); }
    /// What the end popup was given, each time it opened.
    static std::vector<GameResult>& Results();
    /// Such as "started 1", "completed" and "failed OutOfHP".
    static std::vector<std::string>& AnalyticsEvents();

    /// The groups of both levels, as "WaveId,Zombie,Delay,Total,ZombiePerSpawn,SpawnTime,SpawnPattern,SpawnAnchor,
    /// ModifyFlatStats,ModifyMultiplierStats". The one to begin with never arrives, so the field stays open.
    std::vector<std::string> waves{"W1,ZOMBIE,9999,1,1"};

private:
    struct Row {
        std::string sheet, id;
        Cells cells;
    };

    void AddStandardContent();
    Row& RowOf(const std::string& id);
    std::string CsvOf(const std::string& sheet) const;
    void WhileStill(const std::function<void()>& work);

    std::vector<Row> rows;
    std::map<std::string, std::string> files;
};

}  // namespace Qorbel::Lumvark::Gameplay
