/*
 * Runs a charge cycle on every update: Countdown lowers the cooldown and shows the charge effect,
 * then StartFire searches and fires if the weapon is ready. Recharge opens the next cycle.
 */
#include "Scripts/Game/Weapons/Enemies/NewEnemyStunWeapon.h"

#include "Scripts/Game/Characters/NewEnemies/NewEnemies.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay {

std::optional<Vec3> NewEnemyStunWeapon::MountPoint(const Character& owner) const {
    if (const auto* boss = dynamic_cast<const NewBlockingBossEnemy*>(&owner)) return boss->GetGunPos()->LocalPosition();
    return std::nullopt;
}

void NewEnemyStunWeapon::OnMounted() {
    Weapon::OnMounted();
    Recharge();
}

void NewEnemyStunWeapon::ExecuteUpdate() {
    Countdown();
    StartFire();
}

void NewEnemyStunWeapon::Countdown() {
    if (cooldown <= 0) return;
    cooldown -= Time::Delta();
    // The exchange is reached only below zero, so the flag stays unset until then: 0.01 less a
    // frame of 0.016 gives -0.006, and the effect starts.
    if (cooldown >= 0 || std::exchange(enabledVFX, true)) return;
    const EffectRow& charge = GameManager::Instance().SheetGameData().Effects.At(Constants::CHARGE_BULLET_FX);
    Factory::Current().CreateEffect(charge, Position()).Forget();
}

void NewEnemyStunWeapon::StartFire() {
    SetTarget(Search());
    if (!Target() || !IsReady()) return;
    RequestAttack(AskedAnimation());
    Fire();
}

void NewEnemyStunWeapon::Fire() {
    Recharge();
    CreateVolley(Target(), Position()).Forget();
}

// The two resets belong together: with the flag left set, the next cycle would show no charge.
void NewEnemyStunWeapon::Recharge() {
    RestartCooldown();
    enabledVFX = false;
}

}  // namespace Qorbel::Lumvark::Gameplay
