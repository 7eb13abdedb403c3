#pragma once

#include "Scripts/Game/Effects/Effect.h"

namespace Qorbel::Lumvark::Gameplay {

/// Hurts everything around it once, as it is made. A blast whose shell is already gone does not happen.
class Explode : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float) override {
        Initialize(data, std::move(projectile), pos);
    }
    void DealEffect() override;
    void Declare(Fields& fields) override { fields.Add("baseEffectZone", baseEffectZone); }

private:
    void OnEffectRangeModified() override;

    float baseEffectZone = 0.5f;
    float effectZone = 0.5f;
    LayerMask targetLayer = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
