#pragma once

#include <span>
#include <vector>

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// What anything made from an effect row can be asked to do.
class IEffect : public HasRow<EffectRow>, public HasStats {
public:
    virtual void Initialize(const EffectRow& data, Pin<Projectile> owner, Vec3 pos) = 0;
    virtual void DealEffect() = 0;
    virtual void ApplyPerks() = 0;

protected:
    ~IEffect() = default;
};

/// The base of what a hit or a weapon leaves at a point. It ages in the late pass, so also during a pause.
class Effect : public ManuallyLateUpdated, public IEffect {
public:
    /// The projectile whose hit made it; empty when there was none.
    const Pin<Projectile>& Owner() const { return owner; }
    void SetOwner(Pin<Projectile> value) { owner = std::move(value); }

    /// The shooter's temporary bonuses count for as long as the projectile exists.
    float GetStatValue(StatTypes stat) const;
    /// Every stat it has, valued in the same way.
    StatTable GetStatsValue() const;

    void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) override;
    virtual void Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float angle);
    virtual void Initialize(const EffectRow& data, Vec3 pos);
    void ApplyPerks() final;
    Loader SetUpBy() const override { return SetUpByFactory; }
    void DealEffect() override {}
    void ExecuteLateUpdate() override { LifeTimeCountdown(); }

protected:
    Effect() = default;

    virtual void LifeTimeCountdown();
    /// Scales the object by its `ATK_ZONE_MULTIPLY`.
    virtual void OnEffectRangeModified();

    /// Takes the row's name and base stats, with no perks.
    void Adopt(const EffectRow& data, Pin<Projectile> projectile);
    /// The units that the colliders belong to, each once.
    static std::vector<Ref<Character>> DistinctUnits(std::span<const Ref<Collider>> colliders);

private:
    Pin<Projectile> owner;
};

}  // namespace Qorbel::Lumvark::Gameplay
