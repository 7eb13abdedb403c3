/*
 * Sets a weapon up and supplies the steps of an attack. `Initialize` fills in the stats,
 * projectile rows and targeting at once, while `Mount` loads the pattern in the background and
 * then hangs the weapon under its owner. From then on updates count the cooldown and call
 * `StartFire`; subclasses create volleys from `curProjectiles` and place them by the pattern.
 */
#include "Scripts/Game/Weapons/Weapon.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Game/CombatRules.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/StatsCalculator.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void Weapon::Declare(Fields& fields) { fields.Add("view", view); }

void Weapon::Initialize(const WeaponRow& data, Character& unit) {
    SetData(data);
    owner = unit;
    // Set before the perks are applied, so that a failure there leaves the row's stats in place.
    // The owner must be set by then too, as `OnPerkAdded` reads its perks.
    SetCurStats(data.BaseStats);
    try {
        OnPerkAdded();
    } catch (const std::exception&) {
        // Ignored: the weapon works on with its row's values
    }
    GetObject().SetName(data.Name + "_" + unit.GetObject().Name());
    targetingStrategy = Utilities::GetTargetingStrategy(*this, data.TargetStrategy);
    Mount().Forget();
}

Task<> Weapon::Mount() {
    try {
        projectilePattern = co_await Factory::Current().LoadProjectilePatternPreset(Data().ProjectilePatternAddr);
    } catch (const ContentError&) {
        LogException();  // a weapon without a pattern still fires
    }
    // Weapon and owner may both have gone during the load; a weapon left without an owner removes
    // itself.
    if (IsDestroyed()) co_return;
    if (!owner) co_return Destroy(this);
    GetTransform().SetParent(owner->GetTransform());
    OnMounted();
}

void Weapon::OnPerkAdded() {
    // Rebuilt from nothing, so repeated calls do not pile up rows. A weapon with one row and two
    // matching perks that add one each ends with three, and so three projectiles a shot.
    curProjectiles.clear();
    AppendRows(curProjectiles, Data().Projectiles);
    for (const PerkRow* perk : owner->Perks())
        if (perk->NewProjectile.IsExist() && perk->NewProjectile.Target.Id == Data().Id)
            AppendRows(curProjectiles, perk->NewProjectile.News);
    PreLoadProjectile();
    SetCurStats(StatsCalculator::Instance().Calculate(*this));
}

void Weapon::PreLoadProjectile() const {
    for (const ProjectileRow* row : curProjectiles) Factory::Current().PreLoadProjectile(*row);
}

void Weapon::ExecuteUpdate() {
    // Stops counting once below zero: with steps of 0.016, a cooldown of 0.02 goes to 0.004, then
    // -0.012, and stays there until restarted.
    if (cooldown >= 0) cooldown -= Time::Delta();
    StartFire();
}

void Weapon::RequestAttack(std::string_view animName) {
    owner->OnAtk(AtkInfo(animName, this));
    RestartCooldown();
}

void Weapon::LookAt(Ref<Character> unit, float offset) const {
    if (unit) Utilities::LookAtDir(GetTransform(), Normalized(unit->Position() - Position()), offset);
}

Task<Weapon::Volley> Weapon::CreateVolley(Vec3 direction, Vec3 origin) {
    return WhenAll(curProjectiles, [&](const ProjectileRow* row) {
        return Factory::Current().CreateProjectile(*row, this, direction, origin);
    });
}

Task<Weapon::Volley> Weapon::CreateVolley(Ref<Character> aimedAt, Vec3 origin) {
    return WhenAll(curProjectiles, [&](const ProjectileRow* row) {
        return Factory::Current().CreateProjectile(*row, this, aimedAt, origin);
    });
}

Weapon::Volley Weapon::PlaceByPattern(const Volley& volley, Vec3 origin) const {
    if (!projectilePattern || IsDestroyed()) return {};
    const std::vector<Vec3> points =
        projectilePattern->CreatePattern(origin, GetTransform().EulerAngles(), static_cast<int>(volley.size()));
    Volley placed;
    // An empty projectile still uses up its point. With three points and four projectiles, the
    // second of them empty, the first and third are moved and returned, and the fourth stays where
    // it is.
    for (size_t i = 0; i < std::min(points.size(), volley.size()); ++i) {
        if (!volley[i]) continue;
        volley[i]->GetTransform().SetPosition(points[i]);
        placed.push_back(volley[i]);
    }
    return placed;
}

void Weapon::PlaceAtFirePoint(const Volley& volley, Vec3 origin, Ref<Transform> firePoint) const {
    // The fire point overrides the pattern's position, but only for projectiles the pattern
    // reached; without a pattern nothing is moved.
    for (const Ref<Projectile>& projectile : PlaceByPattern(volley, origin))
        if (firePoint) projectile->GetTransform().SetLocalPosition(firePoint->LocalPosition());
}

bool Weapon::AnyAlive(const Volley& volley) {
    return std::ranges::any_of(volley, [](const Ref<Projectile>& projectile) { return static_cast<bool>(projectile); });
}

}  // namespace Qorbel::Lumvark::Gameplay
