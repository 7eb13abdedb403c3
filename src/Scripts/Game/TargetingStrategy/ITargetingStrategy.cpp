/*
 * Reduces the shorter searches to the one virtual FindTarget: a weapon supplies its owner, its
 * ATK_RANGE stat and its target faction, and a search without an origin starts from the finder's
 * own position.
 */
#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

Ref<Character> ITargetingStrategy::FindTarget(const Weapon& finder, Vec3 origin) {
    return FindTarget(*finder.Owner(), origin, finder.GetStatValue(ATK_RANGE), finder.Data().TargetFaction);
}

Ref<Character> ITargetingStrategy::FindTarget(Character& finder, float atkRange, TargetFaction targetFaction) {
    return FindTarget(finder, finder.Position(), atkRange, targetFaction);
}

Ref<Character> ITargetingStrategy::FindTarget(const Weapon& finder) { return FindTarget(finder, finder.Position()); }

}  // namespace Qorbel::Lumvark::Gameplay
