/*
 * Sets up an effect from its row, values its stats and ages it until it is destroyed. The row is
 * adopted first, then the object is placed, and then perks replace the base stats and set the
 * scale. Stats read through `GetStatValue` include the shooter's boosts only while the projectile
 * exists, so the same stat can change its value later.
 */
#include "Scripts/Game/Effects/Effect.h"

#include "Scripts/Game/StatsCalculator.h"

namespace Qorbel::Lumvark::Gameplay {

void Effect::Adopt(const EffectRow& data, Pin<Projectile> projectile) {
    SetData(data);
    owner = std::move(projectile);
    SetCurStats(data.BaseStats);
    GetObject().SetName(data.Name);
}

void Effect::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) {
    Adopt(data, std::move(projectile));
    GetTransform().SetPosition(pos);
    ApplyPerks();
}

void Effect::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float angle) {
    GetTransform().SetAngle(angle);
    // The qualified call bypasses a subclass's own three-argument version, so a subclass that
    // needs its own setup must override this overload too.
    Effect::Initialize(data, std::move(projectile), pos);
}

void Effect::Initialize(const EffectRow& data, Vec3 pos) { Effect::Initialize(data, nullptr, pos); }

void Effect::ApplyPerks() {
    SetCurStats(StatsCalculator::Instance().Calculate(*this));
    // Must follow the new stats, because the scale is read from them.
    OnEffectRangeModified();
}

float Effect::GetStatValue(StatTypes stat) const {
    return owner ? owner->Shooter().Boosted(stat, CurStats().Get(stat)) : CurStats().Get(stat);
}

StatTable Effect::GetStatsValue() const {
    StatTable values;
    // Only stats already in the table are valued; a boost to an absent stat adds no entry.
    for (const auto [stat, unboosted] : CurStats()) values.Set(stat, GetStatValue(stat));
    return values;
}

void Effect::OnEffectRangeModified() { GetTransform().SetLocalScale(GetStatValue(ATK_ZONE_MULTIPLY)); }

void Effect::LifeTimeCountdown() {
    AddStatValue(LIFE_TIME, -Time::Delta());
    if (GetStatValue(LIFE_TIME) <= 0) Destroy(this);
}

// A unit with several colliders would otherwise be affected once for each. Colliders without a
// unit are dropped.
std::vector<Ref<Character>> Effect::DistinctUnits(std::span<const Ref<Collider>> colliders) {
    std::vector<Ref<Character>> units;
    for (const Ref<Collider>& collider : colliders)
        if (const Ref<Character> unit = UnitOf(collider); unit && std::ranges::count(units, unit) == 0)
            units.push_back(unit);
    return units;
}

}  // namespace Qorbel::Lumvark::Gameplay
