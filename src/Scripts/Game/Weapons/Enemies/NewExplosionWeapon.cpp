/*
 * Requests the attack and fires in one call, then waits for the volley before exploding the owner;
 * an owner without IExplosion just fires.
 */
#include "Scripts/Game/Weapons/Enemies/NewExplosionWeapon.h"

#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"

namespace Qorbel::Lumvark::Gameplay {

void NewExplosionWeapon::StartFire() {
    if (!AcquireTarget()) return;
    RequestAttack(AskedAnimation());
    Fire();
}

Task<> NewExplosionWeapon::SpawnProjectitle(Ref<Character> aimedAt) {
    co_await CreateVolley(aimedAt, Position());
    if (IExplosion* bomb = Owner()->As<IExplosion>()) bomb->Explode();
}

}  // namespace Qorbel::Lumvark::Gameplay
