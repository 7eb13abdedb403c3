/*
 * Lets three kinds of enemy react to their animation events after the base handler has run: one is
 * destroyed, the other two back away from their target.
 */
#include "Scripts/Game/Characters/NewEnemies/NewEnemies.h"

namespace Qorbel::Lumvark::Gameplay {

void NewBlockingBossEnemy::Declare(Fields& fields) {
    Character::Declare(fields);
    fields.Require("posGun", posGun);
}

// The name is not checked, so whichever event comes first destroys the unit.
void NewExplodingEnemy::HandleAnimationHitEvent(std::string_view eventName) {
    Character::HandleAnimationHitEvent(eventName);
    Destroy(this);
}

void NewFastEnemy::HandleAnimationHitEvent(std::string_view eventName) {
    Character::HandleAnimationHitEvent(eventName);
    // A unit without a weapon stays where it is.
    if (Attacker().Weapon() && eventName == OsvarEventName::ATK) OnAttackAnimComplete();
}

void NewStrongEliteEnemy::HandleAnimationHitEvent(std::string_view eventName) {
    Character::HandleAnimationHitEvent(eventName);
    if (Attacker().Weapon() && eventName == OsvarEventName::ATK) OnAttackAnimComplete();
}

}  // namespace Qorbel::Lumvark::Gameplay
