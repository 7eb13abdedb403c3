#pragma once

#include "GameData/Scripts/Container/SheetContainer.h"
#include "Scripts/Global/Definitions/Constants.h"
#include "Scripts/Global/Definitions/StatTable.h"
#include "common/Prelude.h"

// The vocabulary that all battle code shares.

namespace Platform {
class Collider;
class LineRenderer;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
}  // namespace Platform

namespace Qorbel::Lumvark::Global {
class GridController;
}

namespace Qorbel::Lumvark::Gameplay {

using namespace Data;
using namespace Global;
using enum StatTypes;

class Character;
class Effect;
class Projectile;
class Skill;
class Weapon;

/// A stat under temporary bonuses: the flat bonus is added first, and the multiplier is a share on top.
inline float WithBonuses(float value, float flat, float multiplier) {
    const float sum = flat + value;
    return sum + sum * multiplier;
}

/// Appends the rows that `references` point at.
template <class Row, class Kind>
void AppendRows(std::vector<const Row*>& rows, const std::vector<SheetRef<Row, Kind>>& references) {
    for (const auto& reference : references) rows.push_back(&*reference);
}

}  // namespace Qorbel::Lumvark::Gameplay
