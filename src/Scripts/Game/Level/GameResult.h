#pragma once

#include <map>

#include "Scripts/Global/Definitions/Enums.h"

namespace Qorbel::Lumvark::Gameplay {

/// How a level ended, as handed to the end popup.
struct GameResult {
    bool IsWin = false;
    int KillCount = 0;
    /// The share of the level's rewards for the waves that were started.
    std::map<Global::CurrencyTypes, int> Rewards;
};

}  // namespace Qorbel::Lumvark::Gameplay
