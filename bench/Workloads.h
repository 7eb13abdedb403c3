#pragma once

#include "drive/GameRun.h"

/// What `lumvark-bench` measures. Each workload takes a run that has just been made, prints its figures, and throws
/// when the game did not do what the figures claim.
namespace Bench {

/// Enemies that walk in from afar through a hail of bullets, a tenth as many.
void Swarm(Drive::GameRun& game, int enemies, int frames);
/// Undying enemies around an undying core, under six fully upgraded wagons.
void Crowd(Drive::GameRun& game, int enemies, int frames);
/// Every kind of enemy marching on a full train, with nothing in reach. Throws if a frame that creates
/// nothing allocates.
void Quiet(Drive::GameRun& game, int frames);
/// Plays each level for at most that many frames, and builds every frame as a window would.
void Draw(Drive::GameRun& game, int frames);
/// From that moment on the wall clock to a home screen that takes input, at the pace of a window.
void Boot(Drive::GameRun& game, double launched);

}  // namespace Bench
