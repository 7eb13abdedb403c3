/*
 * Tracks a group's remaining count and its two timers: the spawner asks CanSpawn each frame, calls
 * CountdownToSpawn while the answer is no, and calls OnSpawn once a batch has gone out, which
 * restarts the batch timer.
 */
#pragma once

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// One group of the running wave: what is left of it, and when its next batch is due.
class ZombieInGame {
public:
    explicit ZombieInGame(const LevelWave& group)
        : group(&group), delay(group.Delay), total(group.Total), spawnCountdown(group.SpawnTime) {}

    const CharacterRow& ZombieData() const { return *group->Zombie; }
    float Delay() const { return delay; }
    int Total() const { return total; }
    int ZombiePerSpawn() const { return group->ZombiePerSpawn; }
    float SpawnTime() const { return group->SpawnTime; }
    float SpawnCountdown() const { return spawnCountdown; }
    SpawnEnemiesPattern CurrentWavePattern() const { return group->SpawnPattern; }
    SpawnEnemiesAnchor CurrentWaveAnchor() const { return group->SpawnAnchor; }
    const StatTable& LevelFlatStats() const { return group->ModifyFlatStats; }
    const StatTable& LevelMultiplierStats() const { return group->ModifyMultiplierStats; }

    bool CanSpawn() const { return delay <= 0 && spawnCountdown <= 0 && total > 0; }
    void CountdownToSpawn() {
        // Both timers run at once, so a Delay of 2 and a SpawnTime of 3 bring the first batch
        // after 3 seconds, not 5. The delay is not reset, so it matters only at the start.
        if (delay > 0) delay -= Time::Delta();
        if (spawnCountdown > 0) spawnCountdown -= Time::Delta();
    }
    void OnSpawn(int count = 1) {
        // The clamp holds total at 0 if more went out than were left.
        total = std::max(0, total - count);
        ResetSpawnTimer();
    }
    void ResetSpawnTimer() { spawnCountdown = SpawnTime(); }

private:
    // Borrowed, so the level's rows must outlive this object.
    const LevelWave* group;
    float delay;
    int total;
    float spawnCountdown;
};

}  // namespace Qorbel::Lumvark::Gameplay
