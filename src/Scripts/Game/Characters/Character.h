#pragma once

#include <memory>
#include <vector>

#include "Scripts/Game/Characters/CharacterView.h"
#include "Scripts/Game/Characters/HitGate.h"
#include "Scripts/Game/Characters/ICharacter.h"
#include "Scripts/Game/ManuallyUpdated.h"
#include "Scripts/Game/MovingStrategy/IMovingStrategy.h"
#include "Scripts/Global/Events/GameEvents.h"

namespace Qorbel::Lumvark::Gameplay {

class EnemyConduct;

/// The base of every unit: the core, the wagons and the enemies. It carries the weapons, skills and perks, decides
/// whether a hit counts, and turns its skeleton's events into shots and casts.
///
/// An enemy class holds an `EnemyConduct`, to which the unit then leaves walking, health and attack requests.
class Character : public ManuallyUpdated<>, public ICharacter {
public:
    Ref<CharacterView> View() const { return view; }
    void SetView(Ref<CharacterView> value) { view = value; }
    /// The view's skeleton, when there is one.
    Ref<SkeletonAnimation> Anim() const { return view ? view->Anim() : nullptr; }
    /// In the order they were equipped.
    const std::vector<Ref<Weapon>>& Weapons() const { return weapons; }
    void SetWeapons(std::vector<Ref<Weapon>> value) { weapons = std::move(value); }
    const std::vector<Ref<Skill>>& Skills() const { return skills; }
    void SetSkills(std::vector<Ref<Skill>> value) { skills = std::move(value); }
    /// In the order they were taken, repeats included.
    const std::vector<const PerkRow*>& Perks() const { return perks; }
    void SetPerks(std::vector<const PerkRow*> value) { perks = std::move(value); }
    IMovingStrategy* MovingStrategy() const { return movingStrategy.get(); }
    void SetMovingStrategy(std::unique_ptr<IMovingStrategy> value) { movingStrategy = std::move(value); }
    /// The bonuses of the track zones.
    StatTable& TempFlatStats() { return OwnTempStats().flat; }
    const StatTable& TempFlatStats() const { return tempStats ? tempStats->flat : NoStats; }
    StatTable& TempMultiplierStats() { return OwnTempStats().multipliers; }
    const StatTable& TempMultiplierStats() const { return tempStats ? tempStats->multipliers : NoStats; }
    /// An enemy's wave modifiers, or the talent bonuses of the core or a wagon.
    StatTable& LevelFlatStats() { return levelFlatStats; }
    const StatTable& LevelFlatStats() const { return levelFlatStats; }
    StatTable& LevelMultiplierStats() { return levelMultiplierStats; }
    const StatTable& LevelMultiplierStats() const { return levelMultiplierStats; }

    bool IsEnemy() const { return Data().IsEnemy(); }
    /// What the unit does as an enemy; null for the core and the wagons.
    const EnemyConduct* Conduct() const { return conduct; }
    /// Whether its death makes every skill of its row, whatever their time, so that a death skill brings in its
    /// minions.
    virtual bool SplitsAsItDies() const { return false; }
    /// `value` under this unit's temporary bonuses for that stat.
    float Boosted(StatTypes stat, float value) const {
        return tempStats ? WithBonuses(value, tempStats->flat.Get(stat), tempStats->multipliers.Get(stat)) : value;
    }
    float GetStatValue(StatTypes stat) const { return Boosted(stat, CurStats().Get(stat)); }

    void Initialize(const CharacterRow& data, const StatTable& flat, const StatTable& multipliers) override;
    void EquipWeapon(Ref<Weapon> weapon) override;
    void EquipSkill(Ref<Skill> skill) override;
    void TakeEffect(Effect&) final {}
    Task<> AddPerk(const PerkRow& perk) override;
    void Move() override;
    bool TakeDamage(const DamageInfo& info) override;
    void OnAtk(const AtkInfo& info) override;
    void OnCastSkill(const SkillInfo& info) override;
    void OnDie() override;
    void ExecuteUpdate() override;

    /// Posts an enemy's death, drops its experience and takes it out of hit queries.
    void ReportDeath();
    void ShowDeath() const;

    void Declare(Fields& fields) override;
    Loader SetUpBy() const override { return SetUpByFactory; }
    void Awake() override;
    void OnDestroy() override;

protected:
    Character() = default;

    virtual void CalculateStatsFromTalentCard();
    virtual void HandleAnimationHitEvent(std::string_view eventName);
    bool CanTakeDamage(const DamageInfo& info) const { return takeDmgIntervals.Admits(info); }
    const AtkInfo& Attacker() const { return attacker; }

private:
    friend EnemyConduct;

    struct TempStats {
        StatTable flat, multipliers;
    };
    static constexpr StatTable NoStats{};

    TempStats& OwnTempStats();
    void CountdownInterval() { takeDmgIntervals.CountDown(Time::Delta()); }
    Task<> ReApplyPerk();
    void OnPerkChosen(GameEvents::OnPerkChosen event);
    void OnSkeletonEvent(std::string_view eventName);

    // What every frame reads comes first and together: with thousands of enemies, the cost is the memory touched.
    EnemyConduct* conduct = nullptr;
    bool attackHeld = false;
    bool skillHeld = false;
    HitGate takeDmgIntervals;
    Ref<CharacterView> view;
    std::unique_ptr<IMovingStrategy> movingStrategy;
    /// Null until the unit is given any, which an enemy never is.
    std::unique_ptr<TempStats> tempStats;

    /// The last requests.
    AtkInfo attacker;
    SkillInfo skillCaster;
    StatTable levelFlatStats;
    StatTable levelMultiplierStats;
    std::vector<Ref<Weapon>> weapons;
    std::vector<Ref<Skill>> skills;
    std::vector<const PerkRow*> perks;
};

/// The unit on the collider's object or above it; empty when there is none.
Ref<Character> UnitOf(Ref<Collider> collider);

}  // namespace Qorbel::Lumvark::Gameplay
