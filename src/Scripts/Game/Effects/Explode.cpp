/*
 * Deals a single blast during setup: the base setup fixes the radius, the projectile supplies the
 * layers, and then the units in the circle are hit.
 */
#include "Scripts/Game/Effects/Explode.h"

#include "Scripts/Game/CombatRules.h"

namespace Qorbel::Lumvark::Gameplay {

void Explode::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) {
    Effect::Initialize(data, std::move(projectile), pos);
    if (!Owner()) return Destroy(this);
    targetLayer = Owner()->HittableLayers();
    DealEffect();
}

void Explode::OnEffectRangeModified() {
    Effect::OnEffectRangeModified();
    // Computed from the base radius, so repeated calls do not compound: 0.5 with a multiplier of 2
    // is 1.
    effectZone = baseEffectZone * GetStatValue(ATK_ZONE_MULTIPLY);
}

void Explode::DealEffect() {
    // One blast considers at most 50 colliders.
    Ref<Collider> targetInRange[50];
    const int count = Physics::OverlapCircle(Position(), effectZone, targetInRange, targetLayer);
    // Damage is rolled per unit, so one may take a critical hit and its neighbour not.
    for (const Ref<Character>& unit : DistinctUnits(std::span(targetInRange).first(count)))
        unit->TakeDamage(Utilities::RollHit(*this));
}

}  // namespace Qorbel::Lumvark::Gameplay
