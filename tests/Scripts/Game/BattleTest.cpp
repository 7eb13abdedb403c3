/*
 * Turns rows and templates held in memory into the files that a real game loads, then drives that
 * game for the tests. Content gathers in `rows` and `files` until `Boot` writes it out, so later
 * changes count only for the next `Boot`. After that come the level, the first popup and play, in
 * the order that `Start` follows. Helpers that add units or perks freeze the battle while things
 * load. Results and analytics calls are collected in a journal that belongs to the running
 * runtime.
 */
#include "Scripts/Game/BattleTest.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <set>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Types.h"
#include "Plugins/Types.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Game/Types.h"
#include "Scripts/Global/Types.h"
#include "common/Types.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

// Looked up through the current runtime on each use, so a reference taken before `Boot` does not
// lead to the entries made after it.
struct Journal {
    std::vector<GameResult> results;
    std::vector<std::string> analytics;
};

Journal& TheJournal() { return Runtime::Current().Service<Journal>(); }

class NotingAnalytics final : public Analytics {
    void LevelStarted(int number) override { TheJournal().analytics.push_back(fmt::format("started {}", number)); }
    void LevelCompleted() override { TheJournal().analytics.emplace_back("completed"); }
    void LevelFailed(std::string_view reason) override {
        TheJournal().analytics.push_back(fmt::format("failed {}", reason));
    }
};

class StandInScene final : public YwController {
    void OnSet(const std::any& data) override {
        // The pointer form of the cast gives null for other data, so a screen opened without a
        // result leaves no entry.
        if (const auto* result = std::any_cast<GameResult>(&data)) TheJournal().results.push_back(*result);
    }
};

}  // namespace

BattleTest::BattleTest() { AddStandardContent(); }

void BattleTest::AddRow(const std::string& sheet, const std::string& id, Cells cells) {
    // A Name that the caller gave is kept; otherwise the id serves.
    cells.try_emplace("Name", id);
    rows.push_back({sheet, id, std::move(cells)});
}

void BattleTest::AddLike(const std::string& model, const std::string& id, const Cells& changes) {
    // This must be a copy, not a reference, because adding a row can move the whole vector.
    const Row copy = RowOf(model);
    AddRow(copy.sheet, id, copy.cells);
    // The copied cells already hold the model's Name, which `AddRow` would keep. The caller's
    // changes come last, so they can still set another Name.
    Set(id, {{"Name", id}});
    Set(id, changes);
}

void BattleTest::Set(const std::string& id, const Cells& changes) {
    for (const auto& [column, text] : changes) RowOf(id).cells[column] = text;
}

BattleTest::Row& BattleTest::RowOf(const std::string& id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    if (found == rows.end()) throw std::out_of_range("There is no test row " + id);
    return *found;
}

void BattleTest::Amend(const std::string& address, const std::string& json) {
    Json merged = Json::parse(files.at(address));
    // A merge patch joins objects key by key, removes a key whose new value is null and replaces
    // arrays whole.
    merged.merge_patch(Json::parse(json));
    files[address] = merged.dump();
}

void BattleTest::AddOwnedCard(const std::string& target, const std::string& stat, float value) {
    Json cards = Json::parse(files.at("Cards"));
    Json& items = cards["talentCardItems"];
    // The size is read before the card goes in, so indexes run on without gaps: 0 is the standard
    // card, then 1, 2 and so on. `Boot` tells cards apart by this index.
    items.push_back({{"cardIndex", items.size()}, {"target", target}, {"effectStat", stat}, {"effectValue", value}});
    files["Cards"] = cards.dump();
}

// The header is the union of the columns that the sheet's rows use, and a row without one gets an
// empty cell. Nothing is quoted, so cells must not contain commas; lists in them are parted by
// spaces. A sheet without rows becomes a header with just "Id".
std::string BattleTest::CsvOf(const std::string& sheet) const {
    const bool isLevels = sheet == "Levels";
    std::set<std::string> columns;
    for (const Row& row : rows)
        if (row.sheet == sheet)
            for (const auto& [column, text] : row.cells) columns.insert(column);

    std::string csv = "Id";
    for (const std::string& column : columns) csv += "," + column;
    if (isLevels)
        csv +=
            ",WaveId,Zombie,Delay,Total,ZombiePerSpawn,SpawnTime,SpawnPattern,SpawnAnchor,ModifyFlatStats,"
            "ModifyMultiplierStats";
    for (const Row& row : rows) {
        if (row.sheet != sheet) continue;
        csv += "\n" + row.id;
        for (const std::string& column : columns) csv += "," + (row.cells.contains(column) ? row.cells.at(column) : "");
        // The first wave group shares the level's line. Each further group gets a line of its own,
        // with the Id and level columns left empty: five columns need six commas before the
        // WaveId.
        if (isLevels) csv += fmt::format(",{}", fmt::join(waves, "\n" + std::string(columns.size() + 1, ',')));
    }
    return csv + "\n";
}

void BattleTest::Boot() {
    // Has to come first, since the types, the analytics and the journal are to belong to the new
    // runtime.
    Restart();
    TypeRegistry& types = TypeRegistry::Get();
    RegisterCommonTypes(types);
    RegisterPluginTypes(types);
    RegisterGlobalTypes(types);
    RegisterGameTypes(types);
    types.Add<StandInScene>();
    Analytics::Replace(std::make_shared<NotingAnalytics>());

    for (const auto& [address, json] : files) AddFile(address + ".json", json);
    for (const char* sheet : {"Levels", "Characters", "Weapons", "Projectiles", "Perks", "Effects", "Skills"})
        AddFile(fmt::format("Sheets/{}.csv", sheet), CsvOf(sheet));

    Spawn(files.at("GameManager"));
    Spawn(With("YwSceneManager", R"("m_FirstSceneName": "Battle")"));
    const auto ready = [] { return Game().HasSheetGameData() && !YwSceneManager::Instance()->IsBusy(); };
    // A failure ends the wait at once, so that its own reason is thrown below instead of the
    // message about time running out.
    if (!RunUntil([&] { return runtime->Failure() || ready(); })) throw std::runtime_error("The game never came up");
    if (runtime->Failure()) throw std::runtime_error(runtime->Failure()->reason);

    auto& owned = TalentCards::TalentsCardModel::Instance();
    for (const TalentCards::TalentCardItem& card : Game().TalentCards().talentCardItems)
        if (!owned.FindOwned(card.cardIndex)) owned.AddTalentCard(Game().TalentCards(), {card});
}

void BattleTest::StartGame(const std::string& levelId) {
    Await(Game().StartGame(Sheets().Levels.At(levelId)));
    RunUntil([] { return !YwSceneManager::Instance()->IsBusy(); });
}

void BattleTest::Start() {
    Boot();
    StartGame();
    Resume();
}

void BattleTest::Resume() {
    YwSceneManager::Instance()->Close(true);
    RunUntil([] { return !YwSceneManager::Instance()->IsBusy(); });
    Game().ResumeGame();
}

// Runs frames without letting battle time pass. Pausing is not enough, as some things, such as
// damage numbers, run on through a pause, so the clock is stopped too. A battle that was already
// paused stays paused afterwards.
void BattleTest::WhileStill(const std::function<void()>& work) {
    const bool wasPlaying = Game().GameState() == GameState::PLAY;
    const float scale = std::exchange(runtime->clock.scale, 0);
    if (wasPlaying) Game().PauseGame();
    work();
    // Without slow loads this is 5 frames; with `slowLoads` at 4 it is 25.
    Step(5 * (options.slowLoads + 1));  // a unit, then its weapon, then the weapon's pattern and shots
    runtime->clock.scale = scale;
    if (wasPlaying) Game().ResumeGame();
}

void BattleTest::Choose(const std::string& perkId) {
    WhileStill([&] { EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&Sheets().Perks.At(perkId)}); });
}

Ref<Character> BattleTest::Place(const std::string& id, Vec2 position) {
    Ref<Character> unit;
    WhileStill(
        [&] { unit = Await(Level().Spawner()->SpawnCharacter(Sheets().Characters.At(id), {position, 0}, {}, {})); });
    return unit;
}

void BattleTest::Hit(Ref<Character> unit, float damage) {
    // Waits between hits are kept per attacker, so a new attacker each time lets two calls in one
    // frame both count.
    const Ref<Component> attacker = Make<CircleCollider>();
    unit->TakeDamage({.Attacker = attacker, .Damage = damage});
    Destroy(attacker);
}

std::vector<Ref<Character>> BattleTest::Enemies() {
    std::vector<Ref<Character>> living = Level().Spawner()->Zombies();
    // The spawner's list can hold references to enemies that are gone. They are dropped from the
    // copy, and the order of the rest stays.
    std::erase_if(living, [](const Ref<Character>& enemy) { return !enemy; });
    return living;
}

std::vector<GameResult>& BattleTest::Results() { return TheJournal().results; }

std::vector<std::string>& BattleTest::AnalyticsEvents() { return TheJournal().analytics; }

}  // namespace Qorbel::Lumvark::Gameplay
