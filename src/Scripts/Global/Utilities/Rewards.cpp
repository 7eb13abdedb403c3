/*
 * Splits a level's rewards evenly over its distinct waves.
 */
#include "Scripts/Global/Utilities/Rewards.h"

#include <algorithm>

namespace Qorbel::Lumvark::Global::Utilities {

std::vector<std::string> GetWaves(const Data::LevelRow& levelData) {
    std::vector<std::string> ids;
    for (const Data::LevelWave& group : levelData)
        if (std::ranges::count(ids, group.WaveId) == 0) ids.push_back(group.WaveId);
    return ids;
}

std::map<CurrencyTypes, int> GetRewards(const Data::LevelRow& levelData, int curWave) {
    const int waves = static_cast<int>(GetWaves(levelData).size());
    std::map<CurrencyTypes, int> rewards;
    // Divides before multiplying, in whole numbers: 100 over 3 waves is 33 each, so wave 2 earns
    // 66. A level without waves keeps its currencies, at 0.
    for (const auto& [currency, amount] : levelData.Rewards)
        rewards[currency] = waves == 0 ? 0 : amount / waves * curWave;
    return rewards;
}

}  // namespace Qorbel::Lumvark::Global::Utilities
