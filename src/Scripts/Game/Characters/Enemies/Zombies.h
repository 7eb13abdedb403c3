#pragma once

#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"

namespace Qorbel::Lumvark::Gameplay {

/// The ordinary enemy.
class BasicZombie : public Character {
public:
    bool HasTarget() const { return conduct.HasTarget(); }

private:
    EnemyConduct conduct{*this, {}};
};

/// A boss that strikes from its fists.
class BigZombie : public Character {
public:
    Ref<Transform> GetAttackPos() const { return posAttack; }
    void Declare(Fields& fields) override;

private:
    Ref<Transform> posAttack;
    EnemyConduct conduct{*this, {.mover = Mover::Boss, .flash = Flash::None}};
};

/// Seen from the side; idles while it has the train in range.
class BlockingZombie : public Character {
    EnemyConduct conduct{*this,
                         {.facing = Facing::MirrorsWithWeapons,
                          .attack = Request::OnceThenIdleOrMove,
                          .cast = Request::OnceThenIdleOrMove}};
};

/// Flinches when hit, and is gone at the first event of its skeleton.
class ExplodingZombie : public Character {
public:
    bool TakeDamage(const DamageInfo& info) override;

private:
    void HandleAnimationHitEvent(std::string_view eventName) override;

    EnemyConduct conduct{*this, {.facing = Facing::Mirrors, .attack = Request::Once, .cast = Request::Ignored}};
};

/// A summoned minion that grows out of the ground before it walks.
class MiniSummonZombie : public Character {
public:
    void OnValidate() override;
    void Initialize(const CharacterRow& data, const StatTable& flat, const StatTable& multipliers) override;

private:
    Task<> WaitingForVFX();

    EnemyConduct conduct{*this, {.cast = Request::OnceThenIdleOrMove}};
    Vec3 initialScale{1};
};

/// A boss that attacks without pause and splits when it dies.
class SplitZombie : public Character {
public:
    void OnDie() override { SplitDeath(this).Forget(); }
    bool SplitsAsItDies() const override { return true; }

private:
    EnemyConduct conduct{
        *this, {.mover = Mover::Boss, .flash = Flash::None, .attack = Request::Looping, .cast = Request::Ignored}};
};

}  // namespace Qorbel::Lumvark::Gameplay
