#include "Scripts/Game/Projectiles/Enemies/InstantBullets.h"

#include "Scripts/Game/Projectiles/Enemies/ImpactAngle.h"

namespace Qorbel::Lumvark::Gameplay {

Task<> InstantBullet::DealEffect() {
    if (CurEffects().empty()) return {};
    return CreateEffects(Position(), ImpactAngle());
}

float InstantBullet::ImpactAngle() const { return GetAngleCollision(*this, Owner()->GetStatValue(ATK_RANGE), dir); }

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

Task<> BaseZombieBullet::DealEffect() {
    if (CurEffects().empty()) co_return;
    const Pin<Projectile> self(this);
    const Vec3 place = Position();
    const float angle = ImpactAngle();
    // However fast the effects load, they come after the blow has ended the shot, never in the same frame.
    co_await WaitUntil([self] { return !self; });
    co_await CreateEffects(place, angle);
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
