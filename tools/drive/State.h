#pragma once

#include <nlohmann/json.hpp>

#include "drive/GameRun.h"

namespace Drive {

/// What the `state` command prints. Reading it changes nothing in the game.
Json ReadState(const GameRun& game);

/// The ids of the perks on offer, in the order of their controls; none unless the perk popup is open.
std::vector<std::string> OfferedPerks();

}  // namespace Drive
