/*
 * Keeps the city's health and shield and ties them to perks, talents, effects and the level's end.
 * Gains and losses pass through GetMaxHP, which works out the maximum afresh and redraws the bar,
 * so no stored maximum can go stale. Damage drains the shield first, then health, and at no health
 * the level is told of the loss. Wave starts are heard only while the city is enabled.
 */
#include "Scripts/Game/Characters/Core/CoreCity.h"

#include "GameData/Scripts/Schemas/NamedRows.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Core/CoreHPBar.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Utilities/HitFlash.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Global {
namespace {

using namespace Data::NamedRows;

void SetShown(Ref<ParticleSystem> effect, bool shown) {
    if (effect) effect->GetObject().SetActive(shown);
}

}  // namespace

void CoreCity::Declare(Fields& fields) {
    Character::Declare(fields);
    fields.Add("hPBar", hPBar);
    fields.Add("shooterBases", shooterBases);
    fields.Add("healingVFX", healingVFX);
    fields.Add("shieldVFX", shieldVFX);
    fields.Add("loseVFX", loseVFX);
    fields.Add("loseHpVFX", loseHpVFX);
    fields.Add("shieldAlwaysVFX", shieldAlwaysVFX);
}

void CoreCity::OnEnable() {
    Character::OnEnable();
    EventDispatcher::Instance().Register<GameEvents::OnStartWave>(this, &CoreCity::OnStartWave);
}

void CoreCity::OnDisable() {
    Character::OnDisable();
    EventDispatcher::Instance().Unregister<GameEvents::OnStartWave>(this, &CoreCity::OnStartWave);
}

void CoreCity::Initialize(const Data::CharacterRow& data, const StatTable& flat, const StatTable& multipliers) {
    Character::Initialize(data, flat, multipliers);
    GetTransform().SetParent(Gameplay::LevelController::Current().GetTransform());
    GetTransform().SetLocalPosition(Vec3{0});
    for (const Ref<Transform>& base : shooterBases) base->GetObject().SetActive(false);
    // Health is filled before the shield is set up, because InitShield redraws the bar from curHp.
    curHp = GetMaxHP();
    InitShield();
    SetShown(loseVFX, false);
    SetShown(loseHpVFX, false);
    SetShown(shieldAlwaysVFX, true);
}

float CoreCity::TalentBonus(StatTypes stat) const {
    return GameManager::Instance().TalentCards().GetTalentCardStats(Data().Id).Get(stat);
}

// Each health perk compounds on the last, and the talent share comes on top: a base of 1000 with
// two perks gives 1100, then 1210, and a talent of 0.2 makes it 1452.
float CoreCity::GetMaxHP() {
    float maxHp = Data().BaseStats.At(StatTypes::HP);
    for (const Data::PerkRow* perk : Perks())
        if (perk->Id == MaxHealthPerk.Id) maxHp += maxHp * 0.1f;
    maxHp += maxHp * TalentBonus(StatTypes::HP);
    if (hPBar) hPBar->UpdateHPBar(curShield, curHp, maxHp);
    return maxHp;
}

void CoreCity::CreateShield(float percentValue) {
    const float maxHp = GetMaxHP();
    // Adds to the shield already there, up to the full maximum health: 900 plus a 0.25 share of
    // 1000 stops at 1000.
    curShield = std::max(0.f, std::min(curShield + maxHp * percentValue, maxHp));
    RefreshBar();
    SetShown(shieldVFX, curShield > 0);
}

void CoreCity::RegenHP(float percentValue) {
    const float maxHp = GetMaxHP();
    // At full health there is no effect and no sound either.
    if (curHp >= maxHp) return;
    curHp = std::max(0.f, std::min(curHp + maxHp * percentValue, maxHp));
    RefreshBar();
    if (healingVFX) healingVFX->Play();
    AudioManager::Instance().PlayAudio(AudioClipType::Regen_HP);
}

bool CoreCity::TakeDamage(const DamageInfo& info) {
    if (!Character::TakeDamage(info)) return false;
    // A hit on a city with no health left still counts as landed, but OnDie is not run again.
    if (curHp <= 0) return true;

    // With a shield of 30, a hit of 50 loses 30 to the shield and takes 20 from health.
    const float absorbed = curShield > 0 ? std::min(curShield, info.Damage) : 0;
    curShield -= absorbed;
    curHp -= info.Damage - absorbed;
    SetShown(shieldVFX, curShield > 0);
    if (View()) Utilities::TakeRed(View()->Render().As<SpriteRenderer>(), ctsTakeRed).Forget();
    if (loseHpVFX && curHp <= 0.5f * GetMaxHP()) {
        SetShown(loseHpVFX, true);
        loseHpVFX->Play();
    }
    RefreshBar();
    if (curHp <= 0) {
        SetShown(shieldAlwaysVFX, false);
        OnDie();
    }
    return true;
}

void CoreCity::OnDie() { Gameplay::LevelController::Current().OnLose(); }

Task<> CoreCity::AddPerk(const Data::PerkRow& perk) {
    co_await Character::AddPerk(perk);
    for (const auto& [shooterPerk, shooter] : Shooters)
        if (perk.Id == shooterPerk.Id) ArrangeShooter(shooter.Id);
    // The perk raises the maximum but not curHp, so a full bar drops a little until the city is
    // healed.
    if (perk.Id == MaxHealthPerk.Id) RefreshBar();
    else if (perk.Id == ShieldPerk.Id) CreateShield(0.25f);
    else if (perk.Id == RepairPerk.Id) RegenHP(0.25f);
}

void CoreCity::ArrangeShooter(std::string_view weaponId) {
    // AddPerk arrives here after a wait, during which the city may have been destroyed.
    if (IsDestroyed()) return;
    // The count restarts on every call and follows equip order, so with three bases the same first
    // three turrets are placed each time.
    size_t placed = 0;
    for (const Ref<Gameplay::Weapon>& weapon : Weapons()) {
        if (weapon->Data().Id != weaponId) continue;
        if (weaponId == Ring.Id) weapon->GetTransform().SetLocalPosition(Position());
        else if (placed++ < TurretPlaces()) weapon->GetTransform().SetPosition(Position());
    }
}

void CoreCity::OnStartWave(GameEvents::OnStartWave) {
    if (const float share = TalentBonus(StatTypes::HEALTH_EACH_WAVE); share > 0) RegenHP(share);
}

}  // namespace Qorbel::Lumvark::Global
