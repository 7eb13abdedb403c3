/*
 * Attacks in a single call: with no target acquired nothing is requested, otherwise Fire follows
 * directly.
 */
#include "Scripts/Game/Weapons/Enemies/NewEnemyBasicWeapon.h"

namespace Qorbel::Lumvark::Gameplay {

void NewEnemyBasicWeapon::StartFire() {
    if (!AcquireTarget()) return;
    RequestAttack(AskedAnimation());
    Fire();
}

}  // namespace Qorbel::Lumvark::Gameplay
