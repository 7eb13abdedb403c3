#include "Scripts/Game/Weapons/Enemies/NewEnemyBasicWeapon.h"

namespace Qorbel::Lumvark::Gameplay {

void NewEnemyBasicWeapon::StartFire() {
    if (!AcquireTarget()) return;
    RequestAttack(AnimNames::ATK);
    Fire();
}

}  // namespace Qorbel::Lumvark::Gameplay
