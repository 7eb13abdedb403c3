#pragma once

#include "drive/GameRun.h"

namespace Drive {

/// How a battle went. Times leave out the pauses.
struct BattleReport {
    bool win = false;
    int wave = 0;
    int kills = 0;
    /// Those taken, and the level-ups that were earned; the first perk needs none.
    int perks = 0;
    int levelUps = 0;
    double seconds = 0;
    /// The longest time in which no wagon had an enemy in range.
    double longestLull = 0;
    int largestCrowd = 0;
    float lowestCoreHp = 0;
    /// Logged since the game started.
    int errors = 0;

    std::string ToJson() const;
};

/// Plays the running level exactly as `Autoplay` does, and takes notes.
BattleReport Playtest(GameRun& game, double seconds = 1200);

}  // namespace Drive
