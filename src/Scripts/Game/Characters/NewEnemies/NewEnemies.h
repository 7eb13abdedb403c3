#pragma once

#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"

namespace Qorbel::Lumvark::Gameplay {

/// Plays no attack animation, so it needs a weapon that fires at once.
class EnemyNoAnim : public Character {
    EnemyConduct conduct{*this, {.flash = Flash::WhiteAndSprite, .attack = Request::Stored, .cast = Request::Stored}};
};

/// A boss seen from the side, with a place for its gun.
class NewBlockingBossEnemy : public Character {
public:
    Ref<Transform> GetGunPos() const { return posGun; }
    void Declare(Fields& fields) override;

private:
    Ref<Transform> posGun;
    EnemyConduct conduct{*this,
                         {.mover = Mover::Boss,
                          .facing = Facing::MirrorsWithWeapons,
                          .flash = Flash::None,
                          .attack = Request::Stored,
                          .cast = Request::Stored}};
};

/// Blown up by its weapon, or gone at the first event of its skeleton.
class NewExplodingEnemy : public Character, public IExplosion {
public:
    void Explode() override { Destroy(this); }

private:
    void HandleAnimationHitEvent(std::string_view eventName) override;

    EnemyConduct conduct{*this, {.flash = Flash::WhiteAndSprite, .attack = Request::Stored, .cast = Request::Ignored}};
};

/// Strikes and backs away.
class NewFastEnemy : public Character {
    void HandleAnimationHitEvent(std::string_view eventName) override;
    void OnAttackAnimComplete() { BackAway(*this, conduct.Core()); }

    EnemyConduct conduct{*this, {}};
};

/// The heavy one that strikes and backs away.
class NewStrongEliteEnemy : public Character {
    void HandleAnimationHitEvent(std::string_view eventName) override;
    void OnAttackAnimComplete() { BackAway(*this, conduct.Core()); }

    EnemyConduct conduct{*this, {}};
};

/// What a splitting enemy leaves behind.
class NewMiniSplitEnemy : public Character, public IExplosion {
public:
    void Explode() override { Destroy(this); }

private:
    EnemyConduct conduct{*this, {.flash = Flash::WhiteAndSprite, .attack = Request::Stored, .cast = Request::Stored}};
};

/// Splits when it dies.
class NewSplitEnemy : public Character, public IExplosion {
public:
    void OnDie() override { SplitDeath(this).Forget(); }
    bool SplitsAsItDies() const override { return true; }
    void Explode() override { Destroy(this); }

private:
    EnemyConduct conduct{*this, {.flash = Flash::WhiteAndSprite, .attack = Request::Stored, .cast = Request::Ignored}};
};

/// A boss that splits when it dies.
class NewSplitBossEnemy : public Character, public IExplosion {
public:
    void OnDie() override { SplitDeath(this).Forget(); }
    bool SplitsAsItDies() const override { return true; }
    void Explode() override { Destroy(this); }

private:
    EnemyConduct conduct{*this, {.attack = Request::Stored, .cast = Request::Ignored}};
};

/// Holds the end of its attack until its laser lets it walk on.
class NewMiniSplittingBossEnemy : public Character {
    EnemyConduct conduct{*this, {.attack = Request::Once}};
};

}  // namespace Qorbel::Lumvark::Gameplay

/// A marker without behaviour; not a unit.
class NewSplittingBossEnemy : public Component {};
