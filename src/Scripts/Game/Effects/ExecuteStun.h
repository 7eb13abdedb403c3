#pragma once

#include "Scripts/Game/Gameplay.h"
#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Gameplay {

/// Added to a wagon or the engine to switch it off for a while, under a stun visual.
class ExecuteStun : public ManuallyLateUpdated {
public:
    /// `stats` must hold `DURATION`. Done when the visual has arrived.
    Task<> Initialize(StatTable stats);
    /// A running stun is neither refreshed nor extended.
    void Stack() {}
    void DurationCountdown();
    void ExecuteLateUpdate() override { DurationCountdown(); }
    void OnDestroy() override;

private:
    void Stun(bool on) const;

    StatTable curStats;
    Ref<ParticleSystem> vfx;
};

}  // namespace Qorbel::Lumvark::Gameplay
