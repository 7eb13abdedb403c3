#include "Scripts/Game/Projectiles/Enemies/InstantBullets.h"

#include "Scripts/Game/Projectiles/Enemies/ImpactAngle.h"

namespace Qorbel::Lumvark::Gameplay {

Task<> InstantBullet::DealEffect() {
    if (CurEffects().empty()) return {};
    return CreateEffects(Position(), GetAngleCollision(*this, Owner()->GetStatValue(ATK_RANGE), dir));
}

void InstantBullet::DealDamage() {
    Strike(target);
    Destroy(this);
}

Task<> InstantBullet::DealEffectThenDamage() {
    try {
        co_await DealEffect();
    } catch (const ContentError&) {
        LogException();  // it never ages, so it has to reach its end all the same
    }
    DealDamage();
}

void BaseZombieBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    Launch(nullptr);
    MoveToWeapon();
    DealEffect().Forget();
    DealDamage();
}

void ExplodingZombieBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    MoveToWeapon();
    Launch(nullptr);
    DealEffectThenDamage().Forget();
}

void ZombieStunBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    Launch(nullptr);
    DealEffectThenDamage().Forget();
}

}  // namespace Qorbel::Lumvark::Gameplay
