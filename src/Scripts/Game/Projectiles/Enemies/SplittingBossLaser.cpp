/*
 * Replaces the hit test of the base frame with a timer. Each time dmgCoolDown has run out, the
 * frame strikes the target, restarts the timer from DEAL_INTERVAL and starts the effects, and the
 * beam ages whether it struck or not.
 */
#include "Scripts/Game/Projectiles/Enemies/SplittingBossLaser.h"

#include "Platform/Render/DebugDraw.h"
#include "Scripts/Game/Projectiles/Enemies/ImpactAngle.h"
#include "Scripts/Global/Utilities/Geometry.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

void SplittingBossLaser::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    if (RideOnWeapon()) GetTransform().SetRotation(Owner()->GetTransform().Rotation());
}

void SplittingBossLaser::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    dmgCoolDown = GetStatValue(DEAL_INTERVAL);
    if (!RideOnWeapon() || !target) return;
    dir = Normalized(target->Position() - Owner()->Position());
    Utilities::LookAtDir(GetTransform(), dir);
}

void SplittingBossLaser::ExecuteUpdate() {
    // With an interval of 0.5 and frames of 0.2 the timer goes 0.3, 0.1, -0.1 and the fourth frame
    // strikes. The overshoot is dropped, so the hits fall 0.8 apart.
    if (dmgCoolDown > 0) {
        dmgCoolDown -= Time::Delta();
    } else {
        DealDamage();
        dmgCoolDown = GetStatValue(DEAL_INTERVAL);
        DealEffect().Forget();
    }
    Countdown();
}

Task<> SplittingBossLaser::DealEffect() {
    if (CurEffects().empty()) return {};
    return CreateEffects(Position(), GetAngleCollision(*this, Owner()->GetStatValue(ATK_RANGE) + 0.1f, dir));
}

void SplittingBossLaser::LifeTimeCountdown() {
    // The base call may end the beam here; the check below then sends the shooter on to its MOVE
    // animation.
    Projectile::LifeTimeCountdown();
    if (GetStatValue(LIFE_TIME) <= 0 && Shooter().Anim())
        Utilities::ThenPlay(*Shooter().Anim(), 0, AnimNames::MOVE, true);
}

void SplittingBossLaser::OnDrawGizmos() {
    if (Owner()) DebugDraw::Circle(Position(), Owner()->GetStatValue(ATK_RANGE), Colors::Red);
}

}  // namespace Qorbel::Lumvark::Gameplay
