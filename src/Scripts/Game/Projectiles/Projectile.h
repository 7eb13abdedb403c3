#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Physics/Physics.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// What a weapon's shot can be asked to do. Each class is set up by one of the three forms of `Initialize`.
class IProjectile : public HasRow<ProjectileRow>, public HasStats {
public:
    virtual void Initialize(const ProjectileRow& data, Pin<Weapon> owner, Vec3 dir) = 0;
    virtual void Initialize(const ProjectileRow& data, Pin<Weapon> owner, Ref<Transform> target) = 0;
    virtual void Initialize(const ProjectileRow& data, Pin<Weapon> owner, Ref<Character> target) = 0;
    virtual void Move() = 0;
    virtual void OnHit() = 0;
    virtual void DealDamage() = 0;
    /// Done when every effect of the hit exists.
    virtual Task<> DealEffect() = 0;
    virtual void ApplyPerks() = 0;

protected:
    ~IProjectile() = default;
};

/// The base of everything a weapon shoots. Each frame it tests for hits, moves and ages; a hit creates its effects and
/// then deals its damage. A class sets itself up, supplies its hit test, and replaces the steps in which it differs.
class Projectile : public ManuallyUpdated<>, public IProjectile {
public:
    Ref<Renderer> View() const { return view; }
    void SetView(Ref<Renderer> value) { view = value; }
    const Pin<Weapon>& Owner() const { return owner; }
    void SetOwner(Pin<Weapon> value) { owner = std::move(value); }
    /// The unit whose perks and bonuses shape this shot. It may be dead by now.
    Character& Shooter() const { return *owner->Owner(); }
    /// Created at each hit, in order.
    const std::vector<const EffectRow*>& CurEffects() const { return curEffects; }
    void SetCurEffects(std::vector<const EffectRow*> rows) { curEffects = std::move(rows); }
    IMovingStrategy* MovingStrategy() const { return movingStrategy.get(); }
    void SetMovingStrategy(std::unique_ptr<IMovingStrategy> value) { movingStrategy = std::move(value); }
    /// The layers that its weapon may hit.
    LayerMask HittableLayers() const;
    /// Its world rotation; once it has ended, the one that it ended with, for the effects that were still loading.
    Quat Rotation() const { return IsDestroyed() ? endRotation : GetTransform().Rotation(); }

    float GetStatValue(StatTypes stat) const;
    /// Spends one piercing; called by the target for each hit that counts.
    void OnTargetTakeDamage();
    /// The hit test. It notes the units it finds in `struck`.
    virtual bool WasCollision() { return false; }
    /// Whether its class is set up when a weapon sends it out so.
    virtual bool Takes(Aim aim) const = 0;

    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    void ApplyPerks() override;
    void ExecuteUpdate() override;
    void OnHit() override;
    /// Along `dir`, when there is a mover.
    void Move() override;
    /// One step ahead along `dir`.
    Task<> DealEffect() override;
    /// To every unit that was struck, each with the hit visual.
    void DealDamage() override;
    void Declare(Fields& fields) override;
    Loader SetUpBy() const override { return SetUpByFactory; }
    void OnDestroy() override { endRotation = GetTransform().Rotation(); }

protected:
    Projectile() = default;

    /// Scales the object by `Zone`.
    virtual void OnAtkZoneModified();
    virtual void LifeTimeCountdown();
    void Countdown() { LifeTimeCountdown(); }

    float Zone() const { return GetStatValue(ATK_ZONE_MULTIPLY); }
    /// How far it flies in this frame.
    float StepLength() const { return GetStatValue(MOVE_SPEED) * Time::Delta(); }
    /// Sets out on the field, to hit what its weapon may hit.
    void Launch(std::unique_ptr<IMovingStrategy> mover);
    /// Makes it a child of its weapon. When the weapon is gone it ends, and this gives false.
    bool RideOnWeapon();
    void MoveToWeapon() const;
    /// A circle cast over this frame's step.
    std::span<CastHit> Sweep(Vec3 from, float radius, std::span<CastHit> buffer) const;
    /// Notes the units of these hits in `struck`; false when there are no hits.
    bool NoteHits(std::span<const CastHit> hits);
    void Strike(Ref<Character> unit);
    Task<> CreateEffects(Vec3 position, std::optional<float> angle = {});

    Vec3 dir{0};
    Ref<Character> target;
    Ref<Transform> transTarget;
    LayerMask targetLayer = 0;
    std::vector<Ref<Character>> struck;

private:
    void SetUp(const ProjectileRow& data, Pin<Weapon> weapon);
    void PreLoadEffect() const;
    Task<> LandHit(std::vector<Ref<Character>> units);

    Pin<Weapon> owner;
    std::unique_ptr<IMovingStrategy> movingStrategy;
    std::vector<const EffectRow*> curEffects;
    /// The units that its hits with effects have reached.
    std::vector<Ref<Character>> landedOn;
    Ref<Renderer> view;
    Quat endRotation = NoRotation;
};

}  // namespace Qorbel::Lumvark::Gameplay
