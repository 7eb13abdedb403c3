/*
 * Fixed lists of StatTypes, one per kind of owner, whose lengths the compiler takes from the
 * initializers. A stat may stand in several lists: MOVE_SPEED is in ENGINE, CHARACTER and
 * PROJECTILE, so a stat alone does not tell whose it is.
 */
#pragma once

#include <array>

#include "Scripts/Global/Definitions/Enums.h"

/// The stats that each kind of owner takes from perk and level modifiers.
namespace Qorbel::Lumvark::Global::StatOwner {

inline constexpr std::array ENGINE{StatTypes::EXP_MULTIPLY, StatTypes::MOVE_SPEED};

inline constexpr std::array CHARACTER{StatTypes::HP, StatTypes::SHIELD, StatTypes::MOVE_SPEED};

inline constexpr std::array WEAPON{StatTypes::ATK_SPEED, StatTypes::ATK_RANGE, StatTypes::ROTATE_SPEED};

inline constexpr std::array PROJECTILE{
    StatTypes::ATK_ZONE_MULTIPLY, StatTypes::DEAL_INTERVAL, StatTypes::DMG,    StatTypes::MOVE_SPEED,
    StatTypes::PIERCING,          StatTypes::REFLECTION,    StatTypes::BOUNCE, StatTypes::CRIT_DMG,
    StatTypes::CRIT_RATE,         StatTypes::LIFE_TIME};

// Shares its damage, zone, critical and lifetime stats with PROJECTILE, but has DURATION where
// that list has movement, PIERCING, REFLECTION and BOUNCE.
inline constexpr std::array EFFECT{StatTypes::ATK_ZONE_MULTIPLY, StatTypes::DEAL_INTERVAL, StatTypes::DMG,
                                   StatTypes::DURATION,          StatTypes::CRIT_DMG,      StatTypes::CRIT_RATE,
                                   StatTypes::LIFE_TIME};

}  // namespace Qorbel::Lumvark::Global::StatOwner
