#pragma once

#include "Scripts/Game/Gameplay.h"
#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Gameplay {

/// Added to a unit to push it away from a point for a while, on top of its own walking.
class ExecuteKnockback : public ManuallyLateUpdated {
public:
    /// `stats` must hold `MOVE_SPEED` and `DURATION`.
    void Initialize(Vec3 origin, const StatTable& stats);
    /// A running push is neither refreshed nor extended.
    void Stack() {}
    void DurationCountdown();
    void ExecuteLateUpdate() override;

private:
    void Knockback() const { GetTransform().Translate(dir * curStats.Get(MOVE_SPEED) * Time::Delta()); }

    StatTable curStats;
    Vec3 dir{0};
};

}  // namespace Qorbel::Lumvark::Gameplay
