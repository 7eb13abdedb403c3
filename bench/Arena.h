#pragma once

#include <memory>
#include <vector>

#include "Scripts/Game/Characters/Character.h"
#include "drive/GameRun.h"

namespace Bench {

using namespace Qorbel::Lumvark::Gameplay;

/// More health than any workload can take.
inline constexpr float Undying = 1e9f;

const SheetContainer& Sheets();

/// A copy of a row, to change. Like the row, it lasts as long as the game.
template <class Row>
Row& Variant(const Row& row) {
    return Runtime::Current().Service<std::deque<Row>>().emplace_back(row);
}

/// That level with a core that cannot fall.
LevelRow& WithUndyingCore(const LevelRow& level);

/// Goes from the loading screen into the first level as a player does, up to its first frame of play.
void EnterBattle(Drive::GameRun& game);

/// The first level on the battle screen, playing, with an undying core, no wagons and no waves.
class Arena {
public:
    explicit Arena(Drive::GameRun& game);
    Arena(const Arena&) = delete;
    ~Arena();

    /// Fills the track with wagons of every kind, and takes each of their perks as often as it can be taken.
    void AddFullTrain();
    void AddWagon(const CharacterRow& wagon);
    /// Spawns an enemy at each place, and waits until they are equipped.
    std::vector<Ref<Character>> AddEnemies(const CharacterRow& row, const std::vector<Vec2>& places);

    Vec2 RandomDirection();
    /// Spread evenly over that ring about the core.
    Vec2 RandomPlace(float inner, float outer);
    std::vector<Vec2> RandomPlaces(int count, float inner, float outer);

    /// Warms up, times that many frames, and prints the processor's milliseconds per frame and the hits that landed.
    void Measure(int frames, const std::function<void()>& beforeEach = [] {});

private:
    void Choose(const PerkRow& perk);
    /// Lets what was asked for load, while the battle stands still.
    void Settle();
    void OnTakenDamage(GameEvents::OnTakenDamage) { ++hits; }

    Drive::GameRun& game;
    int64_t hits = 0;
};

/// The ordinary enemy, which the first level opens with.
const CharacterRow& Walker();

}  // namespace Bench
