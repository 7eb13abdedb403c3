#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/ManuallyUpdated.h"
#include "Scripts/Game/ProjectilePatternStrategy/ProjectilePatterns.h"
#include "Scripts/Game/Stats.h"
#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

/// How a weapon sends out what it fires: along a direction, or at a unit. A projectile's class is set up by the form of
/// `Initialize` that belongs to one of these, or to both, and does nothing when it is sent out otherwise.
enum class Aim : uint8_t { Along, AtUnit };

/// What a unit asks of anything it carries as a weapon.
class IWeapon : public HasRow<WeaponRow>, public HasStats {
public:
    virtual Ref<Renderer> View() const = 0;
    virtual void SetView(Ref<Renderer> value) = 0;
    virtual const Pin<Character>& Owner() const = 0;
    virtual void SetOwner(Pin<Character> value) = 0;
    virtual const std::vector<const ProjectileRow*>& CurProjectiles() const = 0;
    virtual void SetCurProjectiles(std::vector<const ProjectileRow*> rows) = 0;
    virtual ITargetingStrategy* TargetingStrategy() const = 0;
    virtual void SetTargetingStrategy(std::unique_ptr<ITargetingStrategy> value) = 0;
    virtual IProjectilePattern* ProjectilePattern() const = 0;
    virtual void SetProjectilePattern(std::shared_ptr<IProjectilePattern> value) = 0;
    virtual Ref<Character> Target() const = 0;
    virtual void SetTarget(Ref<Character> value) = 0;

    virtual void Initialize(const WeaponRow& data, Character& owner) = 0;
    /// Begins an attack, when the weapon is ready and has what it needs.
    virtual void StartFire() = 0;
    /// The moment of the attack at which the projectiles leave.
    virtual void Fire() = 0;
    /// Rebuilds the projectile list and the stats from the owner's perks.
    virtual void OnPerkAdded() = 0;

protected:
    ~IWeapon() = default;
};

/// The base of every weapon: its set-up, its cooldown, and the steps that its subclasses put their attacks together
/// from.
class Weapon : public ManuallyUpdated<>, public IWeapon {
public:
    Ref<Renderer> View() const override { return view; }
    void SetView(Ref<Renderer> value) override { view = value; }
    const Pin<Character>& Owner() const override { return owner; }
    void SetOwner(Pin<Character> value) override { owner = std::move(value); }
    /// One shot: a projectile per entry.
    const std::vector<const ProjectileRow*>& CurProjectiles() const override { return curProjectiles; }
    void SetCurProjectiles(std::vector<const ProjectileRow*> rows) override { curProjectiles = std::move(rows); }
    ITargetingStrategy* TargetingStrategy() const override { return targetingStrategy.get(); }
    void SetTargetingStrategy(std::unique_ptr<ITargetingStrategy> value) override {
        targetingStrategy = std::move(value);
    }
    /// Null until it has loaded.
    IProjectilePattern* ProjectilePattern() const override { return projectilePattern.get(); }
    void SetProjectilePattern(std::shared_ptr<IProjectilePattern> value) override {
        projectilePattern = std::move(value);
    }
    /// Of the current or the last attack.
    Ref<Character> Target() const override { return target; }
    void SetTarget(Ref<Character> value) override { target = value; }

    float GetStatValue(StatTypes stat) const { return owner->Boosted(stat, CurStats().Get(stat)); }
    /// The present range over the row's: how much to stretch a picture that was drawn for the row's.
    float RangeScale() const { return GetStatValue(ATK_RANGE) / Data().BaseStats.At(ATK_RANGE); }

    /// The animation that the weapon asks its owner to play for every attack; empty when it animates itself. It may
    /// ask for others besides, but only those the owner's skeleton has.
    virtual std::string_view AskedAnimation() const { return {}; }
    /// Where the weapon hangs on that owner, in the owner's space, and so where it searches from; none when it stays
    /// where it was made.
    virtual std::optional<Vec3> MountPoint(const Character&) const { return Vec3{0}; }
    /// How it sends out its projectiles.
    virtual Aim Sends() const { return Aim::AtUnit; }

    void Initialize(const WeaponRow& data, Character& unit) override;
    void StartFire() override {}
    void Fire() override {}
    void OnPerkAdded() override;
    /// Counts the cooldown down, then tries to start an attack.
    void ExecuteUpdate() override;
    void Declare(Fields& fields) override;
    Loader SetUpBy() const override { return SetUpByFactory; }

protected:
    using Volley = std::vector<Ref<Projectile>>;

    Weapon() = default;

    /// The last step of the set-up, once the pattern has loaded and the weapon hangs under its owner.
    virtual void OnMounted() {
        if (const auto at = MountPoint(*owner)) GetTransform().SetLocalPosition(*at);
    }
    void PreLoadProjectile() const;

    bool IsReady() const { return cooldown <= 0; }
    void RestartCooldown() { cooldown = GetStatValue(ATK_SPEED); }
    Ref<Character> Search() const { return targetingStrategy ? targetingStrategy->FindTarget(*this) : nullptr; }
    /// When ready, searches for a new `Target`. True when an attack can start.
    bool AcquireTarget() { return IsReady() && (target = Search()); }
    /// An enemy weapon's attack: the owner plays the animation, whose event fires the weapon.
    void RequestAttack(std::string_view animName);
    void LookAt(Ref<Character> unit, float offset = 0) const;

    /// One projectile per row, in order. One that is already over by the time all exist is empty.
    Task<Volley> CreateVolley(Vec3 direction, Vec3 origin);
    Task<Volley> CreateVolley(Ref<Character> aimedAt, Vec3 origin);
    /// Moves the projectiles to the pattern's points, as far as those go, and gives the ones it moved.
    Volley PlaceByPattern(const Volley& volley, Vec3 origin) const;
    /// For projectiles that ride on the weapon: places them by the pattern, and then at the fire point if there is one.
    void PlaceAtFirePoint(const Volley& volley, Vec3 origin, Ref<Transform> firePoint) const;
    static bool AnyAlive(const Volley& volley);

    /// Seconds until the next attack may start.
    float cooldown = 0;

private:
    Task<> Mount();

    Pin<Character> owner;
    std::unique_ptr<ITargetingStrategy> targetingStrategy;
    Ref<Character> target;
    std::vector<const ProjectileRow*> curProjectiles;
    std::shared_ptr<IProjectilePattern> projectilePattern;
    Ref<Renderer> view;
};

}  // namespace Qorbel::Lumvark::Gameplay
