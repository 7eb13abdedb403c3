#pragma once

#include "Scripts/Game/Effects/Effect.h"

namespace Qorbel::Lumvark::Gameplay {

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
