#pragma once

#include "Scripts/Game/Effects/Effect.h"

namespace Qorbel::Lumvark::Gameplay {

/// Pushes what stands in a box in front of a log, once, and is gone.
class LogKnockback : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float) override {
        Initialize(data, std::move(projectile), pos);
    }
    void DealEffect() override;
    void Declare(Fields& fields) override { fields.Add("effectRange", effectRange); }

private:
    Vec2 effectRange{1};
    LayerMask targetLayer = 0;
};

/// The engine's bumper: while shown, it pushes away every zombie that comes into its box.
class TrainKnockback : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override;
    void DealEffect() override;
    void ExecuteLateUpdate() override;
    void Declare(Fields& fields) override { fields.Add("effectZone", effectZone); }
    /// It takes its row by itself, wherever it stands.
    Loader SetUpBy() const override { return {}; }
    void OnEnable() override;

private:
    Vec2 effectZone{1};
    LayerMask targetLayer = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
