#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/Level/Spawner/SpawnPatterns.h"
#include "Scripts/Game/Level/Spawner/ZombieInGame.h"

namespace Qorbel::Lumvark::Gameplay {

/// The level's factory. It runs the waves and creates every unit with its weapons and skills.
class Spawner : public Factory {
public:
    using Units = std::vector<Ref<Character>>;

    const LevelRow& LevelData() const { return *levelData; }
    /// In the order they arrived. One that died since the last playing frame is still there, empty.
    const Units& Zombies() const { return zombies; }
    const Units& Carriages() const { return carriages; }
    /// The groups of the running wave.
    const std::vector<ZombieInGame>& ZombieInGames() const { return zombieInGames; }
    /// How many waves have started.
    int WaveIndex() const { return waveIndex; }

    /// Starts the first wave at once.
    void Initialize(const LevelRow& level);
    Task<Ref<Character>> SpawnCore(const CharacterRow& row) { return SpawnCharacter(row, {}, {}); }
    /// Gives an empty handle for a unit that died before it was fully equipped.
    Task<Ref<Character>> SpawnCharacter(const CharacterRow& row, Vec3 position, StatTable flat, StatTable multipliers);
    Task<Ref<Character>> SpawnCharacter(const CharacterRow& row, const StatTable& flat, const StatTable& multipliers) {
        return SpawnCharacter(row, UnitWaitingPlace, flat, multipliers);
    }
    /// One playing frame of the waves.
    void SpawnZombies();

    bool IsSpawnDone() const { return curWave.empty() && wavesInLevel.empty(); }
    /// Enemies that are still being created count.
    bool HasZombieInLevel() const;
    bool IsMaxCarriages() const { return carriages.size() > Constants::MAX_CARRIAGES; }

    Task<> GetAllEnemiesSpawnerPattern();
    Task<std::shared_ptr<ISpawnEnemiesPattern>> LoadEnemiesSpawnerPattern(SpawnEnemiesPattern kind);
    /// Null for `RANDOM`, and until it has loaded.
    const ISpawnEnemiesPattern* GetEnemiesSpawnerPattern(SpawnEnemiesPattern kind) const;
    Vec3 GetAnchorPosition(SpawnEnemiesAnchor anchor) const;

    void Declare(Fields& fields) override;

private:
    void StartWave();
    void SetNextWave();
    void GetZombiesInWave(const std::string& waveId);
    /// Missing when it fails to load or is of another kind.
    template <class T>
    Task<std::shared_ptr<T>> LoadPattern(SpawnEnemiesPattern kind);
    void SpawnBatch(ZombieInGame& entry);
    void Enrol(Character& unit);
    Task<> Equip(Pin<Character> unit);
    Rect SpawnArea() const;
    Vec3 RandomPointOutside() const;

    std::shared_ptr<const Spawner_SO> spawnerSO;
    std::vector<ZombieInGame> zombieInGames;
    const LevelRow* levelData = nullptr;
    std::string curWave;
    /// Not started yet, in the order they will run.
    std::vector<std::string> wavesInLevel;
    Units zombies;
    Units carriages;
    int unitsOnTheirWay = 0;
    int waveNumber = 0;
    int waveIndex = 0;
    int zombieSpawned = 0;
    int maxZombieInWave = 0;
    std::shared_ptr<LineSpawnPattern> lineSpawnPattern;
    std::shared_ptr<WSpawnPattern> wSpawnPattern;
    std::shared_ptr<VSpawnPattern> vSpawnPattern;
    Task<> patternsLoading;
    /// The gap between a cleared wave and the next.
    float spawmDelayTime = 1;
    float spawnDelayCountdown = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
