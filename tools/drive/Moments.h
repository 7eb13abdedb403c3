#pragma once

#include "drive/GameRun.h"

namespace Drive {

/// The times at which a level has work under way that could outlive it. Scripts use the members' names.
enum class Awkward {
    /// The last wave is over and the result is not in yet.
    WinWait,
    /// A boss has been called for and is not on the field yet, or its banner is up.
    BossWarning,
    /// A panel is up or sliding away.
    Tutorial,
    /// An enemy has died and stays on the field until its minions exist.
    SplitDeath,
    Orbs,
    /// A unit is waiting for its weapons.
    Loads,
};

/// False outside a level.
bool IsNow(Awkward moment);
bool IsBossBannerUp();

/// Plays the running level as a plain player does until that moment; false when the level has its result first.
bool Reach(GameRun& game, Awkward moment, double seconds = 1200);

/// Gets from anywhere to the home screen and a level that can be played, as fast as taps allow.
void GoHome(GameRun& game, double seconds = 60);

}  // namespace Drive
