#pragma once

#include <memory>

#include "Scripts/Game/Gameplay.h"
#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"
#include "Scripts/Global/Definitions/DamageInfo.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// A new strategy for the finder, or none when its owner's kind has no such strategy.
std::unique_ptr<Gameplay::ITargetingStrategy> GetTargetingStrategy(const Gameplay::Weapon& finder,
                                                                   TargetStrategy strategy);
std::unique_ptr<Gameplay::ITargetingStrategy> GetTargetingStrategy(const Gameplay::Skill& finder,
                                                                   TargetStrategy strategy);

/// The layers that `finder` searches for that faction.
LayerMask GetLayerByTargetFaction(const Gameplay::Character& finder, TargetFaction faction);

/// Rolls the damage of one hit of a projectile or an effect.
template <class Source>
float GetDamage(const Source& source, bool& isCrit) {
    isCrit = Random::Value() < source.GetStatValue(StatTypes::CRIT_RATE);
    const float damage = source.GetStatValue(StatTypes::DMG);
    return isCrit ? damage * source.GetStatValue(StatTypes::CRIT_DMG) : damage;
}

/// One freshly rolled hit, with `source` as the attacker.
template <class Source>
DamageInfo RollHit(Source& source) {
    bool isCrit = false;
    const float damage = GetDamage(source, isCrit);
    return {Ref<Component>(source), damage, isCrit, source.GetStatValue(StatTypes::DEAL_INTERVAL)};
}

}  // namespace Qorbel::Lumvark::Global::Utilities
