#pragma once

#include "Scripts/Game/Characters/Enemies/EnemyConduct.h"

namespace Qorbel::Lumvark::Gameplay {

// The special behaviours that several kinds of enemy share.

/// An enemy that its own weapon can blow up. It leaves without a death: no event, no experience.
class IExplosion {
public:
    virtual void Explode() = 0;

protected:
    ~IExplosion() = default;
};

/// An enemy that leaves minions behind: it stays on the field until its skills exist, so the wave cannot end.
Task<> SplitDeath(Pin<Character> unit);
/// Creates every skill of the unit's row.
Task<> CastSkill(Pin<Character> unit);

/// Plays "Hit" and then "Move", when the unit has a skeleton.
void Flinch(const Character& unit);

/// Hit and run: backs two units away from the core over a second, while its walking goes on.
void BackAway(Character& unit, Ref<Character> core);

}  // namespace Qorbel::Lumvark::Gameplay
