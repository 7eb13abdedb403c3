#pragma once

#include "Scripts/Game/Effects/Effect.h"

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

/// Stuns the engine and every wagon, and is gone. Only a shot that gives no angle sets it off.
class StunAllCarriages : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override;
    void DealEffect() override;
};

/// Stuns every wagon, and stays to be seen. Only a shot that gives an angle sets it off.
class NewStunAllCarriages : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float angle) override;
    void DealEffect() override;
};

}  // namespace Qorbel::Lumvark::Gameplay
