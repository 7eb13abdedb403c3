/*
 * Slides its object away from a point in each late pass and removes itself when the duration has
 * run out.
 */
#include "Scripts/Game/Effects/ExecuteKnockback.h"

namespace Qorbel::Lumvark::Gameplay {

void ExecuteKnockback::Initialize(Vec3 origin, const StatTable& stats) {
    curStats = {{MOVE_SPEED, stats.At(MOVE_SPEED)}, {DURATION, stats.At(DURATION)}};
    // Set once, so the push stays straight wherever the unit goes meanwhile.
    dir = Normalized(Position() - origin);
}

void ExecuteKnockback::ExecuteLateUpdate() {
    Knockback();
    DurationCountdown();
}

void ExecuteKnockback::DurationCountdown() {
    curStats.Add(DURATION, -Time::Delta());
    if (curStats.Get(DURATION) <= 0) RemoveComponent(this);
}

}  // namespace Qorbel::Lumvark::Gameplay
