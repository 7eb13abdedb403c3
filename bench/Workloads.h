#pragma once

#include "drive/Session.h"

/// What `lumvark-bench` measures. Each workload takes a session that has just been made, prints its figures, and throws
/// when the game did not do what the figures claim.
namespace Bench {

/// Enemies that walk in from afar through a hail of bullets, a tenth as many.
void Swarm(Drive::Session& session, int enemies, int frames);
/// Undying enemies around an undying core, under six fully upgraded wagons.
void Crowd(Drive::Session& session, int enemies, int frames);
/// Every kind of enemy marching on a full train, with nothing in reach. Throws if a frame that creates
/// nothing allocates.
void Quiet(Drive::Session& session, int frames);
/// Plays each level for at most that many frames, and builds every frame as a window would.
void Draw(Drive::Session& session, int frames);
/// From that moment on the wall clock to a home screen that takes input, at the pace of a window.
void Boot(Drive::Session& session, double launched);

}  // namespace Bench
