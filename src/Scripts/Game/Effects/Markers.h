#pragma once

#include "Scripts/Game/Effects/Effect.h"

namespace Qorbel::Lumvark::Gameplay {

/// An effect that only shows its visual, at the template's size, for its row's life time.
class MarkerEffect : public Effect {
public:
    using Effect::Initialize;
    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override {
        Adopt(data, std::move(projectile));
        GetTransform().SetPosition(pos);
    }
    void Initialize(const EffectRow& data, Vec3 pos) override { MarkerEffect::Initialize(data, nullptr, pos); }

private:
    void OnEffectRangeModified() override {}
};

/// The spark where a shot meets the city's wall.
class ShieldHit : public MarkerEffect {};

/// The glow of a stun gun that is ready. A plain hit does not set it up, and it is gone at once.
class ChargeBullet : public MarkerEffect {
public:
    using MarkerEffect::Initialize;
    void Initialize(const EffectRow&, Pin<Projectile>, Vec3) override {}
};

/// Like `ChargeBullet`, not set up by a plain hit.
class BulletIncrease : public MarkerEffect {
public:
    using MarkerEffect::Initialize;
    void Initialize(const EffectRow&, Pin<Projectile>, Vec3) override {}
};

}  // namespace Qorbel::Lumvark::Gameplay

/// The puff at the log cannon's muzzle.
class AeroCannonShotVFX : public Qorbel::Lumvark::Gameplay::MarkerEffect {};
