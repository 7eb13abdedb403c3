#include "Scripts/Game/Weapons/Enemies/NewEnemyStunWeapon.h"

#include "Scripts/Game/Characters/NewEnemies/NewEnemies.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay {

void NewEnemyStunWeapon::OnMounted() {
    if (const NewBlockingBossEnemy* boss = Owner()->As<NewBlockingBossEnemy>())
        GetTransform().SetLocalPosition(boss->GetGunPos()->LocalPosition());
    Recharge();
}

void NewEnemyStunWeapon::ExecuteUpdate() {
    Countdown();
    StartFire();
}

void NewEnemyStunWeapon::Countdown() {
    if (cooldown <= 0) return;
    cooldown -= Time::Delta();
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

void NewEnemyStunWeapon::Recharge() {
    RestartCooldown();
    enabledVFX = false;
}

}  // namespace Qorbel::Lumvark::Gameplay
