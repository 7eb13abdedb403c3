#pragma once

#include "Scripts/Game/Skills/Skill.h"

namespace Qorbel::Lumvark::Gameplay {

/// Calls minions up behind its caster, on a cooldown, while a target is in range.
class Summon : public Skill {
public:
    void Initialize(const SkillRow& data, Character& unit) override;
    void ExecuteUpdate() override;
    std::string_view AskedAnimation() const override { return AnimNames::ATK2; }
    void StartCast() override;
    void Cast() override { SummonMinions().Forget(); }
    void OnDisable() override;

private:
    Task<> SummonMinions();

    float cooldown = 0;
    Ref<Character> target;
    /// Where the caster stood, for minions that arrive after it is gone.
    Vec3 lastOwnerPos{0};
};

}  // namespace Qorbel::Lumvark::Gameplay
