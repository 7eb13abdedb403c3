#pragma once

#include <map>
#include <optional>

#include "GameData/Scripts/Schemas/CharacterSheet.h"

namespace Qorbel::Lumvark::Data {

/// One group of enemies. The groups that share a `WaveId` form a wave.
struct LevelWave : Platform::SheetRowElement {
    std::string WaveId;
    Platform::SheetRef<CharacterRow, Kinds::Enemy> Zombie;
    float Delay = 0;  ///< Seconds before the group starts.
    int Total = 0;
    int ZombiePerSpawn = 0;
    float SpawnTime = 0;  ///< Seconds between batches.
    Global::SpawnEnemiesPattern SpawnPattern{};
    Global::SpawnEnemiesAnchor SpawnAnchor{};
    Global::StatTable ModifyFlatStats;
    Global::StatTable ModifyMultiplierStats;

    /// The first run of digits in `WaveId`. Every baked group has one.
    std::optional<int> WaveNumber() const;
    void Declare(Platform::Columns& columns);
};

/// A level and its waves. Levels are played in sheet order.
struct LevelRow : Platform::SheetRowArray<LevelWave> {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    Platform::SheetRef<CharacterRow, Kinds::City> Core;
    std::vector<int> ExpThreshold;  ///< Experience needed at each player level.
    std::map<Global::CurrencyTypes, int> Rewards;

    void Declare(Platform::Columns& columns);
};

struct LevelSheet : Platform::Sheet<LevelRow> {
    using Wave = LevelWave;
};

}  // namespace Qorbel::Lumvark::Data
