/*
 * Turns base stats into current ones for units and for what they wield. Each Calculate overload
 * only chooses the base table, the unit whose perks and levels count, and the stats that may
 * change; CalculateStats does the rest.
 */
#include "Scripts/Game/StatsCalculator.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Effects/Effect.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Scripts/Global/Definitions/StatOwner.h"

namespace Qorbel::Lumvark::Gameplay {

StatTable StatsCalculator::Calculate(const Character& unit) const {
    return CalculateStats(unit.Data().BaseStats, unit, StatOwner::CHARACTER);
}

StatTable StatsCalculator::Calculate(const Weapon& weapon) const {
    return CalculateStats(weapon.Data().BaseStats, *weapon.Owner(), StatOwner::WEAPON);
}

StatTable StatsCalculator::Calculate(const Projectile& projectile) const {
    return CalculateStats(projectile.Data().BaseStats, projectile.Shooter(), StatOwner::PROJECTILE);
}

StatTable StatsCalculator::Calculate(const Effect& effect) const {
    // The modifiers belong to the shooter behind the effect's owner, so without an owner there is
    // no unit to take them from.
    if (!effect.Owner().Get()) return effect.Data().BaseStats;
    return CalculateStats(effect.Data().BaseStats, effect.Owner()->Shooter(), StatOwner::EFFECT);
}

// The table is taken by value, so the row's own base stats stay as they are.
StatTable StatsCalculator::CalculateStats(StatTable stats, const Character& unit, std::span<const StatTypes> accepted) {
    for (const PerkRow* perk : unit.Perks())
        ApplyStatModifiers(stats, perk->ModifyFlatStats, perk->ModifyMultiplierStats, accepted);
    ApplyStatModifiers(stats, unit.LevelFlatStats(), unit.LevelMultiplierStats(), accepted);
    return stats;
}

void StatsCalculator::ApplyStatModifiers(StatTable& stats, const StatTable& flat, const StatTable& multipliers,
                                         std::span<const StatTypes> accepted) {
    // Modifiers of stats outside the accepted list are dropped. Each call starts from the value
    // that the last one left, so bonuses of several perks build on each other.
    for (const StatTypes stat : accepted)
        if (flat.Has(stat) || multipliers.Has(stat))
            stats.Set(stat, WithBonuses(stats.Get(stat), flat.Get(stat), multipliers.Get(stat)));
}

}  // namespace Qorbel::Lumvark::Gameplay
