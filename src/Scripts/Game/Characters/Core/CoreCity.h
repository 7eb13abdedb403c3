#pragma once

#include <vector>

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Global {

class CoreHPBar;

/// The city that the player defends. It keeps its own health and shield; at no health the level is lost.
class CoreCity : public Gameplay::Character {
public:
    float CurHp() const { return curHp; }
    float CurShield() const { return curShield; }
    /// Also refreshes the health bar.
    float GetMaxHP();
    /// Both take a share of the maximum health, 1 being all of it.
    void CreateShield(float percentValue);
    void RegenHP(float percentValue);
    /// How many turrets the city puts in place, one on each of its bases. Any more stay where they were made.
    size_t TurretPlaces() const { return shooterBases.size(); }

    void Initialize(const Data::CharacterRow& data, const StatTable& flat, const StatTable& multipliers) override;
    Task<> AddPerk(const Data::PerkRow& perk) override;
    bool TakeDamage(const DamageInfo& info) override;
    void OnDie() override;

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float TalentBonus(StatTypes stat) const;
    void RefreshBar() { GetMaxHP(); }
    void InitShield() { CreateShield(TalentBonus(StatTypes::SHIELD)); }
    void ArrangeShooter(std::string_view weaponId);
    void OnStartWave(GameEvents::OnStartWave event);

    Ref<CoreHPBar> hPBar;
    /// Never shown; only as many turrets are put in place as there are bases.
    std::vector<Ref<Transform>> shooterBases;
    Ref<ParticleSystem> healingVFX;
    Ref<ParticleSystem> shieldVFX;
    Ref<ParticleSystem> loseVFX;
    Ref<ParticleSystem> loseHpVFX;
    Ref<ParticleSystem> shieldAlwaysVFX;
    CancellationSource ctsTakeRed;
    float curHp = 0;
    float curShield = 0;
};

}  // namespace Qorbel::Lumvark::Global
