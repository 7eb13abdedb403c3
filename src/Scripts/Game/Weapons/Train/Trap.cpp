/*
 * Fires a volley from its own position toward the target found, once the cooldown allows; without
 * a target the cooldown stays unspent.
 */
#include "Scripts/Game/Weapons/Train/Trap.h"

#include "Scripts/Game/CombatRules.h"

namespace Qorbel::Lumvark::Gameplay {

void Trap::StartFire() {
    if (!TargetingStrategy()) SetTargetingStrategy(Utilities::GetTargetingStrategy(*this, Data().TargetStrategy));
    if (!AcquireTarget()) return;
    SpawnProjectitle(Target()).Forget();
    RestartCooldown();
}

Task<Weapon::Volley> Trap::SpawnProjectitle(Ref<Character> aimedAt) {
    // Only the direction counts, not the distance: a target 3 right and 4 up gives (0.6, 0.8).
    return CreateVolley(Normalized(aimedAt->Position() - Position()), Position());
}

}  // namespace Qorbel::Lumvark::Gameplay
