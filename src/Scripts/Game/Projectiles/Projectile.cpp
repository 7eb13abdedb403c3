/*
 * Carries a shot from its set-up to its end. Initialize stores the aim, and SetUp then ties the
 * shot to its row and weapon, gathers its effects, computes its stats and sizes it. In each frame
 * the hit test leaves its units in struck, and DealDamage reads that list, either at once or after
 * the effects have been created. The shot ends when its PIERCING or its LIFE_TIME is used up.
 */
#include "Scripts/Game/Projectiles/Projectile.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Game/CombatRules.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/StatsCalculator.h"

namespace Qorbel::Lumvark::Gameplay {

void Projectile::Declare(Fields& fields) { fields.Add("view", view); }

void Projectile::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    dir = direction;
    SetUp(data, std::move(weapon));
}

void Projectile::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) {
    transTarget = aimedAt;
    SetUp(data, std::move(weapon));
}

void Projectile::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    target = aimedAt;
    SetUp(data, std::move(weapon));
}

void Projectile::SetUp(const ProjectileRow& data, Pin<Weapon> weapon) {
    // The row and the weapon must be in place before ApplyPerks, which reads the row's effects and
    // reaches the shooter through the weapon.
    SetData(data);
    owner = std::move(weapon);
    GetObject().SetName(data.Name);
    ApplyPerks();
    Factory::Current().PreLoadVFX(data.HitVFXAddr);
}

void Projectile::ApplyPerks() {
    // Starting from an empty list lets a later call rebuild the effects instead of doubling them.
    curEffects.clear();
    AppendRows(curEffects, Data().Effects);
    // The perks belong to the unit, so a perk adds its rows here just when its NewEffect names
    // this weapon's id.
    for (const PerkRow* perk : Shooter().Perks())
        if (perk->NewEffect.IsExist() && perk->NewEffect.Target.Id == owner->Data().Id)
            AppendRows(curEffects, perk->NewEffect.News);
    PreLoadEffect();
    // The stats come before the resize, because OnAtkZoneModified reads the zone multiplier from
    // them.
    SetCurStats(StatsCalculator::Instance().Calculate(*this));
    OnAtkZoneModified();
}

void Projectile::PreLoadEffect() const {
    for (const EffectRow* row : curEffects) Factory::Current().PreLoadEffect(*row);
}

// A critical rate of 0.2 with a flat bonus of 0.1 and a multiplier bonus of 0.5 gives 0.8, since
// the three are added.
float Projectile::GetStatValue(StatTypes stat) const {
    const Character& unit = Shooter();
    // A temporary bonus to the critical rate is a chance of its own, not a share of the present one.
    if (stat == CRIT_RATE)
        return unit.TempFlatStats().Get(stat) + unit.TempMultiplierStats().Get(stat) + CurStats().Get(stat);
    return unit.Boosted(stat, CurStats().Get(stat));
}

LayerMask Projectile::HittableLayers() const {
    return Utilities::GetLayerByTargetFaction(Shooter(), owner->Data().TargetFaction);
}

void Projectile::OnAtkZoneModified() { GetTransform().SetLocalScale(Zone()); }

void Projectile::ExecuteUpdate() {
    OnHit();
    Move();
    Countdown();
}

void Projectile::OnHit() {
    if (!WasCollision()) return;
    // Without effects the damage lands in this frame. Otherwise LandHit gets its own copy of
    // struck, because the next hit test may overwrite the list while the effects load.
    if (curEffects.empty()) DealDamage();
    else LandHit(struck).Forget();
}

Task<> Projectile::LandHit(std::vector<Ref<Character>> units) {
    co_await DealEffect();
    // Each frame of a contact may be waiting here, and the hit gates forget a shot that has ended.
    const auto isRepeat = [this](const Ref<Character>& unit) { return std::ranges::count(landedOn, unit) > 0; };
    // Suppose one unit is touched in three frames while effects load, so three calls wait. If the
    // damage of the first ends the shot, the other two find the unit in landedOn and drop it.
    // While the shot lives, repeats go through.
    if (IsDestroyed()) std::erase_if(units, isRepeat);
    for (const Ref<Character>& unit : units)
        if (!isRepeat(unit)) landedOn.push_back(unit);

    struck = std::move(units);  // later frames may have struck others meanwhile
    DealDamage();
}

void Projectile::Move() {
    if (movingStrategy) movingStrategy->Move(GetTransform(), dir, GetStatValue(MOVE_SPEED));
}

Task<> Projectile::DealEffect() { return CreateEffects(Position() + dir * StepLength()); }

void Projectile::DealDamage() {
    for (const Ref<Character>& unit : struck) {
        // Strike checks for null itself, but the hit visual below needs the unit's position.
        if (!unit) continue;
        Strike(unit);
        if (!Data().HitVFXAddr.empty()) Factory::Current().CreateVFX(Data().HitVFXAddr, unit->Position()).Forget();
    }
}

void Projectile::OnTargetTakeDamage() {
    // With PIERCING at 2 and no bonuses, successive hits leave 1, 0 and -1, so the third one ends
    // the shot.
    AddStatValue(PIERCING, -1);
    if (GetStatValue(PIERCING) < 0) Destroy(this);
}

void Projectile::LifeTimeCountdown() {
    AddStatValue(LIFE_TIME, -Time::Delta());
    if (GetStatValue(LIFE_TIME) <= 0) Destroy(this);
}

void Projectile::Launch(std::unique_ptr<IMovingStrategy> mover) {
    movingStrategy = std::move(mover);
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    // The mask is read once, here or in RideOnWeapon, and the casts use this copy. It needs the
    // owner, so SetUp must have run.
    targetLayer = HittableLayers();
}

bool Projectile::RideOnWeapon() {
    if (!owner) {
        Destroy(this);
        return false;
    }
    GetTransform().SetParent(owner->GetTransform());
    targetLayer = HittableLayers();
    return true;
}

// A shot whose shooter died while it loaded stays where it was fired from.
void Projectile::MoveToWeapon() const {
    if (owner) GetTransform().SetPosition(owner->Position());
}

std::span<CastHit> Projectile::Sweep(Vec3 from, float radius, std::span<CastHit> buffer) const {
    // The cast is as long as this frame's move: a speed of 12 and a frame of 0.05 give 0.6. The
    // result is a view into the caller's buffer and must not outlive it.
    return buffer.first(Physics::CircleCast(from, radius, dir, StepLength(), buffer, targetLayer));
}

bool Projectile::NoteHits(std::span<const CastHit> hits) {
    // Cleared even when there are no hits, so units from an earlier call do not linger.
    struck.clear();
    for (const CastHit& hit : hits) struck.push_back(UnitOf(hit.collider));
    return !hits.empty();
}

void Projectile::Strike(Ref<Character> unit) {
    if (unit) unit->TakeDamage(Utilities::RollHit(*this));
}

Task<> Projectile::CreateEffects(Vec3 position, std::optional<float> angle) {
    // Capturing by reference works because position and angle stay in this coroutine's frame until
    // all the effects are done.
    co_await WhenAll(curEffects, [&](const EffectRow* row) {
        Factory& factory = Factory::Current();
        return angle ? factory.CreateEffect(*row, this, position, *angle) : factory.CreateEffect(*row, this, position);
    });
}

}  // namespace Qorbel::Lumvark::Gameplay
