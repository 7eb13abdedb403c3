/*
 * Holds a unit's data, stats, weapons, skills and perks, and passes events between them.
 * Initialize sets the data and first stats; perks, chosen earlier or later, all go through
 * AddPerk, which calculates the stats again. Attack and skill requests go to the conduct, if there
 * is one, while the skeleton's events decide the moment a weapon fires or a skill is cast.
 */
#include "Scripts/Game/Characters/Character.h"

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/Game/Characters/Enemies/EnemyConduct.h"
#include "Scripts/Game/ExpDrop/ExpController.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/Skills/Skill.h"
#include "Scripts/Game/StatsCalculator.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Scripts/Global/Utilities/Skeletons.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void Character::Declare(Fields& fields) { fields.Add("view", view); }

// The perk listener outlasts being disabled: a perk chosen while a wagon is stunned must still reach it.
void Character::Awake() {
    EventDispatcher::Instance().Register<GameEvents::OnPerkChosen>(this, &Character::OnPerkChosen);
}

// Must name the same event and method as Awake, or the dispatcher would keep a listener that is
// gone.
void Character::OnDestroy() {
    EventDispatcher::Instance().Unregister<GameEvents::OnPerkChosen>(this, &Character::OnPerkChosen);
}

// The data comes first, because the talent cards and perks are looked up by its Id. The talent
// cards come before the calculation so that the first stats include them. Perks follow on their
// own, as their weapons may have to load.
void Character::Initialize(const CharacterRow& data, const StatTable& flat, const StatTable& multipliers) {
    SetData(data);
    GetObject().SetName(data.Name);
    levelFlatStats = flat;
    levelMultiplierStats = multipliers;
    if (Anim()) Utilities::OnEvent(*Anim(), *this, [this](std::string_view name) { OnSkeletonEvent(name); });
    CalculateStatsFromTalentCard();
    SetCurStats(StatsCalculator::Instance().Calculate(*this));
    if (!IsEnemy()) ReApplyPerk().Forget();
    Factory::Current().PreLoadVFX(data.TakeDmgVFXAddr);
    Factory::Current().PreLoadVFX(data.DieVFXAddr);
    if (conduct) conduct->Begin();
}

void Character::CalculateStatsFromTalentCard() {
    using TalentCards::CardTarget;
    if (IsEnemy()) return;
    const auto& cards = GameManager::Instance().TalentCards();
    // Assigned, not added: the multipliers given to Initialize remain only for enemies.
    levelMultiplierStats = cards.GetTalentCardStats(Data().Id);
    // The bonuses of the five wagon kinds include the cards for all wagons already.
    if (TalentCards::TalentsCardData::TargetOf(Data().Id) == CardTarget::CITY)
        levelMultiplierStats.Add(cards.GetTalentCardStats(CardTarget::ALL_WAGON));
}

// Made at first use, so tempStats itself may be null until then.
Character::TempStats& Character::OwnTempStats() {
    if (!tempStats) tempStats = std::make_unique<TempStats>();
    return *tempStats;
}

// Equipping the same weapon twice keeps one entry. The range is chosen again each time, as a new
// weapon may have a shorter one.
void Character::EquipWeapon(Ref<Weapon> weapon) {
    if (std::ranges::count(weapons, weapon) == 0) weapons.push_back(weapon);
    if (!IsEnabled()) weapon->SetEnabled(false);  // gained during a stun, whose end switches it on
    if (conduct) conduct->ChooseShortestRange();
}

void Character::EquipSkill(Ref<Skill> skill) {
    if (std::ranges::count(skills, skill) == 0) skills.push_back(skill);
}

// A perk may be held MaxCount times: with a MaxCount of 2, the third is ignored. The list keeps
// pointers to rows, so the rows must outlive the character.
Task<> Character::AddPerk(const PerkRow& perk) {
    if (std::ranges::count(perks, perk.Id, &PerkRow::Id) >= perk.MaxCount) co_return;
    // Entered before the weapons load, so that the same perk arriving during the wait is counted
    // against its limit.
    perks.push_back(&perk);
    for (const SheetRef<WeaponRow>& weapon : perk.NewWeapon.News)
        EquipWeapon(co_await Factory::Current().CreateWeapon(*weapon, this));
    // Runs after the loop, so the weapons this perk brought hear of it too. The stats come last,
    // when perk and weapons are all in place.
    for (const Ref<Weapon>& weapon : weapons) weapon->OnPerkAdded();
    SetCurStats(StatsCalculator::Instance().Calculate(*this));
}

Task<> Character::ReApplyPerk() {
    // A copy: more perks may be chosen while a weapon loads, and those arrive by themselves.
    const std::vector<const PerkRow*> chosen = LevelController::Current().PerkSelecter()->SelectedPerks();
    // Takes only perks owned by this unit's Id, and leaves out those of tier NO0.
    for (const PerkRow* perk : chosen)
        if (perk->Owner.Id == Data().Id && perk->Tier != PerkTier::NO0) co_await AddPerk(*perk);
}

void Character::OnPerkChosen(GameEvents::OnPerkChosen event) {
    if (event.PerkData->Owner.Id == Data().Id) AddPerk(*event.PerkData).Forget();
}

void Character::ExecuteUpdate() {
    CountdownInterval();
    // Lets go what OnSkeletonEvent held back. The flag is cleared before the call, and however
    // many attack events came during the pause, one strike follows. A held attack goes ahead of a
    // held skill.
    if (std::exchange(attackHeld, false)) HandleAnimationHitEvent(OsvarEventName::ATK);
    if (std::exchange(skillHeld, false)) HandleAnimationHitEvent(OsvarEventName::SKILL);
    if (conduct) Move();
}

void Character::Move() {
    if (conduct) conduct->Move();
}

// False means the hit was refused, and then nothing is recorded, posted or passed on. A hit
// without damage still counts as taken, but posts no OnTakenDamage, and neither does any hit on a
// CARRIAGE.
bool Character::TakeDamage(const DamageInfo& info) {
    if (!CanTakeDamage(info)) return false;
    takeDmgIntervals.Record(info);
    // The attacker may be null or something other than a projectile; only a projectile is told
    // that its hit was accepted.
    if (Projectile* projectile = info.Attacker ? info.Attacker->As<Projectile>() : nullptr)
        projectile->OnTargetTakeDamage();
    if (Data().CharacterTypes != CharacterTypes::CARRIAGE && info.Damage > 0)
        EventDispatcher::Instance().Post(GameEvents::OnTakenDamage(Position(), info.Damage, info.IsCritical));
    if (conduct) conduct->Suffer(info.Damage);
    return true;
}

void Character::OnAtk(const AtkInfo& info) {
    if (conduct) conduct->RequestAttack(info);
}

void Character::OnCastSkill(const SkillInfo& info) {
    if (conduct) conduct->RequestCast(info);
}

// Animations run on in a pause, but an enemy must not strike behind a popup: its event waits for play to resume.
void Character::OnSkeletonEvent(std::string_view eventName) {
    const bool hold = IsEnemy() && GameManager::Instance().GameState() != GameState::PLAY;
    if (hold && eventName == OsvarEventName::ATK) attackHeld = true;
    else if (hold && eventName == OsvarEventName::SKILL) skillHeld = true;
    else HandleAnimationHitEvent(eventName);
}

void Character::HandleAnimationHitEvent(std::string_view eventName) {
    // Without a weapon a skill event is dropped as well, even when a skill is set.
    if (!attacker.Weapon()) return;
    if (eventName == OsvarEventName::ATK) attacker.Weapon()->Fire();
    if (eventName == OsvarEventName::SKILL && skillCaster.Skill()) skillCaster.Skill()->Cast();
}

// The report and the effect read the data and position, so both come before Destroy. Only enemies
// post their death and leave experience.
void Character::OnDie() {
    if (IsEnemy()) ReportDeath();
    ShowDeath();
    Destroy(this);
}

void Character::ReportDeath() {
    EventDispatcher::Instance().Post(GameEvents::OnZombieDied{&Data()});
    ExpController::Instance().SpawnExp(Position(), Data().Exp);
    // Switched off here, ahead of Destroy, so that the dying enemy stops colliding at once. The
    // view and its collider are both optional.
    if (view && view->Colli()) view->Colli()->SetEnabled(false);
}

// The position is read now, so the effect appears where the unit died even if it is created later.
void Character::ShowDeath() const { Factory::Current().CreateVFX(Data().DieVFXAddr, Position()).Forget(); }

// Searches upwards, since the collider may sit on a child of the unit's object. Null comes back
// for no collider and for one that belongs to no unit.
Ref<Character> UnitOf(Ref<Collider> collider) {
    return collider ? collider->GetObject().GetComponentInParent<Character>() : nullptr;
}

}  // namespace Qorbel::Lumvark::Gameplay
