#pragma once

#include "Scripts/Game/Skills/Skill.h"

namespace Qorbel::Lumvark::Gameplay {

/// A skill that is made as its owner dies: it brings its minions in at once and is gone a frame later.
class DeathSkill : public Skill {
public:
    void Initialize(const SkillRow& data, Character& unit) override;
    void StartCast() override { SummonMinions().Forget(); }

protected:
    /// `outward` is the unit vector from the core to `where`, the place of the death.
    virtual void Place(const Minions& minions, Vec3 where, Vec3 outward) const = 0;

private:
    Task<> SummonMinions();
    Task<> Leave();

    Vec3 ownerPos{0};
};

/// Scatters the minions a little behind the dead enemy.
class Split : public DeathSkill {
    void Place(const Minions& minions, Vec3 where, Vec3 outward) const override;
};

/// Lines the minions up side by side behind the dead boss.
class BossSplit : public DeathSkill {
    void Place(const Minions& minions, Vec3 where, Vec3 outward) const override;
};

}  // namespace Qorbel::Lumvark::Gameplay
