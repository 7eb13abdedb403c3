#pragma once

#include <string_view>

#include "Scripts/Game/Stats.h"
#include "Scripts/Global/Definitions/DamageInfo.h"

namespace Qorbel::Lumvark::Gameplay {

/// A weapon's request that its owner attack. The name is one of `AnimNames`, or empty for no animation.
class AtkInfo {
public:
    AtkInfo() = default;
    AtkInfo(std::string_view animName, Ref<Gameplay::Weapon> weapon) : animName(animName), weapon(weapon) {}

    std::string_view AnimName() const { return animName; }
    Ref<Gameplay::Weapon> Weapon() const { return weapon; }

private:
    std::string_view animName;
    Ref<Gameplay::Weapon> weapon;
};

/// A skill's request that its owner cast it.
class SkillInfo {
public:
    SkillInfo() = default;
    SkillInfo(std::string_view animName, Ref<Gameplay::Skill> skill) : animName(animName), skill(skill) {}

    std::string_view AnimName() const { return animName; }
    Ref<Gameplay::Skill> Skill() const { return skill; }

private:
    std::string_view animName;
    Ref<Gameplay::Skill> skill;
};

/// What every unit on the field can be asked to do.
class ICharacter : public HasRow<CharacterRow>, public HasStats {
public:
    virtual void Initialize(const CharacterRow& data, const StatTable& levelFlatStats,
                            const StatTable& levelMultiplierStats) = 0;
    virtual void EquipWeapon(Ref<Weapon> weapon) = 0;
    virtual void EquipSkill(Ref<Skill> skill) = 0;
    virtual void TakeEffect(Effect& effect) = 0;
    virtual Task<> AddPerk(const PerkRow& perk) = 0;
    virtual void Move() = 0;
    /// The entry point of every hit. False when the hit does not count, because its attacker struck too recently.
    virtual bool TakeDamage(const DamageInfo& info) = 0;
    virtual void OnAtk(const AtkInfo& info) = 0;
    virtual void OnCastSkill(const SkillInfo& info) = 0;
    virtual void OnDie() = 0;

protected:
    ~ICharacter() = default;
};

}  // namespace Qorbel::Lumvark::Gameplay
