#pragma once

#include "drive/GameRun.h"

namespace Drive {

/// Taps, double-taps, drags, presses the back key and leaves the app at random. It stops with the app in front.
void Monkey(GameRun& game, double seconds);

}  // namespace Drive
