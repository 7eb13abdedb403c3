#pragma once

#include <span>

#include "Scripts/Game/Gameplay.h"
#include "common/Singleton/Singleton.h"

namespace Qorbel::Lumvark::Gameplay {

/// Works out current stats: a row's base stats, then the owning unit's perks in order, then its level modifiers.
/// Only the stats that the kind of owner accepts are changed.
class StatsCalculator : public Pellorin::Utilities::Singleton::Singleton<StatsCalculator> {
public:
    StatTable Calculate(const Character& unit) const;
    StatTable Calculate(const Weapon& weapon) const;
    StatTable Calculate(const Projectile& projectile) const;
    /// An effect without an owner keeps its base stats.
    StatTable Calculate(const Effect& effect) const;

private:
    static StatTable CalculateStats(StatTable stats, const Character& unit, std::span<const StatTypes> accepted);
    static void ApplyStatModifiers(StatTable& stats, const StatTable& flat, const StatTable& multipliers,
                                   std::span<const StatTypes> accepted);
};

}  // namespace Qorbel::Lumvark::Gameplay
