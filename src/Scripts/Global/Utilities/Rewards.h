#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameData/Scripts/Schemas/LevelSheet.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// The level's distinct wave ids, in the order they first appear.
std::vector<std::string> GetWaves(const Data::LevelRow& levelData);

/// The share of the level's rewards that reaching wave `curWave` earns.
std::map<CurrencyTypes, int> GetRewards(const Data::LevelRow& levelData, int curWave);

}  // namespace Qorbel::Lumvark::Global::Utilities
