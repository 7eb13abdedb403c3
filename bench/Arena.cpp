/*
 * Brings the game into a live battle through its own screens and events, then lets a workload fill
 * that battle and time it. The constructor enters the first level, starts it again from an altered
 * copy of its row and subscribes to damage events. Perks arrive through Choose and enemies through
 * AddEnemies, and both finish with Settle, so loading comes before the timing. The damage handler
 * and Measure share the hit count.
 */
#include "Arena.h"

#include "Meters.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "common/Events/EventDispatcher.h"
#include "drive/Autoplay.h"

namespace Bench {
namespace {

constexpr int WarmUpFrames = 60;
constexpr size_t TrainLength = 6;

std::vector<const PerkRow*> WagonPerks() {
    std::vector<const PerkRow*> perks;
    for (const PerkRow& perk : Sheets().Perks)
        if (PerkSelecter::IsSpawnCarriagePerk(perk)) perks.push_back(&perk);
    return perks;
}

}  // namespace

const SheetContainer& Sheets() { return GameManager::Instance().SheetGameData(); }

const CharacterRow& Walker() { return *Sheets().Levels[0][0].Zombie; }

// Copies the core as well as the level, so the sheets' own rows keep their health values.
LevelRow& WithUndyingCore(const LevelRow& level) {
    CharacterRow& core = Variant(*level.Core);
    core.BaseStats.Set(HP, Undying);
    LevelRow& variant = Variant(level);
    variant.Core = core;
    return variant;
}

void EnterBattle(Drive::GameRun& game) {
    game.Until("ScreenHome");
    game.Tap("Play");
    Drive::PlainPlayer player(game);
    const auto playing = [&] {
        player.Attend();
        return GameManager::Instance().GameState() == GameState::PLAY && game.TakesInput("ScreenGame");
    };
    if (!game.RunUntil(playing, 30)) throw std::runtime_error("The battle never began: " + game.Situation());
}

Arena::Arena(Drive::GameRun& game) : game(game) {
    EnterBattle(game);
    LevelRow& level = WithUndyingCore(Sheets().Levels[0]);
    // An infinite delay never runs out, so no wave starts and enemies have to be brought in by
    // AddEnemies.
    for (LevelWave& group : level.Arr) group.Delay = std::numeric_limits<float>::infinity();
    GameManager::Instance().StartGame(level).Forget();
    game.Until("PopupPerks");
    YwSceneManager::Instance()->Close(true);
    game.Until("ScreenGame");
    GameManager::Instance().ResumeGame();
    // Subscribed last: if an earlier step throws, the destructor does not run, and no handler is
    // left behind pointing at this object.
    EventDispatcher::Instance().Register<GameEvents::OnTakenDamage>(this, &Arena::OnTakenDamage);
}

Arena::~Arena() { EventDispatcher::Instance().Unregister<GameEvents::OnTakenDamage>(this, &Arena::OnTakenDamage); }

void Arena::AddFullTrain() {
    const std::vector<const PerkRow*> wagons = WagonPerks();
    // Goes round the kinds until the train is full: four kinds give the indices 0, 1, 2, 3, 0, 1.
    for (size_t i = 0; i < TrainLength; ++i) Choose(*wagons.at(i % wagons.size()));
    for (const PerkRow& perk : Sheets().Perks) {
        // Perks that improve a wagon and perks on the path are taken; one owned by the core is
        // passed over unless it targets the path.
        const bool upgradesWagon = perk.Owner && perk.Owner->CharacterTypes == CharacterTypes::CARRIAGE &&
                                   !PerkSelecter::IsSpawnCarriagePerk(perk);
        if (!upgradesWagon && perk.PerkTarget != PerkTarget::PATH) continue;
        for (int i = 0; i < perk.MaxCount; ++i) Choose(perk);
    }
    if (LevelController::Current().Carriages().size() != TrainLength) throw std::runtime_error("The train is not full");
}

void Arena::AddWagon(const CharacterRow& wagon) {
    PerkRow& perk = Variant(*WagonPerks().at(0));
    perk.NewCharacter.News = {wagon};
    Choose(perk);
}

std::vector<Ref<Character>> Arena::AddEnemies(const CharacterRow& row, const std::vector<Vec2>& places) {
    Spawner& spawner = *LevelController::Current().Spawner();
    const auto spawn = [&](Vec2 place) { return spawner.SpawnCharacter(row, {place, 0}, {}, {}); };
    // A few at a time, as waves bring them.
    constexpr size_t batchSize = 20;
    std::vector<Ref<Character>> enemies;
    for (size_t first = 0; first < places.size(); first += batchSize) {
        // Fifty places make batches of 20, 20 and 10; the minimum keeps the last one inside the
        // list.
        auto batch = WhenAll(std::span(places).subspan(first, std::min(batchSize, places.size() - first)), spawn);
        if (!batch.IsDone()) Settle();
        std::ranges::copy(batch.Result(), std::back_inserter(enemies));
    }
    Settle();
    return enemies;
}

Vec2 Arena::RandomDirection() { return DirectionOf(game.Dice().Range(0.f, 360.f)); }

Vec2 Arena::RandomPlace(float inner, float outer) {
    // Area grows with the square of the distance, so the draw is made between the squares: for 12
    // and 30 the middle draw is 522, or about 22.8 out, not 21.
    const float distance = std::sqrt(game.Dice().Range(inner * inner, outer * outer));
    return RandomDirection() * distance;
}

std::vector<Vec2> Arena::RandomPlaces(int count, float inner, float outer) {
    std::vector<Vec2> places(count);
    for (Vec2& place : places) place = RandomPlace(inner, outer);
    return places;
}

void Arena::Measure(int frames, const std::function<void()>& beforeEach) {
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) beforeEach(), game.Tick();
    };
    run(WarmUpFrames);
    // Hits of the warm-up are dropped, so the count and the time cover the same frames.
    hits = 0;
    const double start = CpuMilliseconds();
    run(frames);
    const double spent = CpuMilliseconds() - start;
    if (hits == 0 || GameManager::Instance().GameState() != GameState::PLAY)
        throw std::runtime_error("No battle was fought");
    fmt::print("{:.4f} {}\n", spent / frames, hits);
}

void Arena::Choose(const PerkRow& perk) {
    // The event carries only a pointer, so callers pass a row that lasts, from the sheets or from
    // Variant.
    EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&perk});
    Settle();
}

void Arena::Settle() {
    GameManager::Instance().PauseGame();
    game.Wait(0.1);
    GameManager::Instance().ResumeGame();
}

}  // namespace Bench
