#pragma once

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// Answers, for a weapon or a skill, which unit to aim at now. The answer is empty when there is none.
class ITargetingStrategy : public PoolAllocated {
public:
    virtual ~ITargetingStrategy() = default;

    virtual Ref<Character> FindTarget(Character& finder, Vec3 origin, float atkRange, TargetFaction targetFaction) = 0;
    /// With the weapon's owner, range and faction.
    Ref<Character> FindTarget(const Weapon& finder, Vec3 origin);
    /// Around the finder itself.
    Ref<Character> FindTarget(Character& finder, float atkRange, TargetFaction targetFaction);
    Ref<Character> FindTarget(const Weapon& finder);
};

}  // namespace Qorbel::Lumvark::Gameplay
