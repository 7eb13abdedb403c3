/*
 * Pushes units in a box by giving them an `ExecuteKnockback`, which then moves them by itself.
 * Both effects here share that search. One runs it once, turned like its projectile, and is
 * destroyed; the other repeats it in each late pass and makes the units it has just pushed flinch.
 */
#include "Scripts/Game/Effects/Knockback.h"

#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"
#include "Scripts/Game/Effects/ExecuteKnockback.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay {

namespace {

/// Starts a push on each unit in the effect's box that is not being pushed already, and gives those units.
std::vector<Ref<Character>> PushUnitsInBox(const Effect& effect, Vec2 size, LayerMask layers) {
    // At most 50 colliders are considered per call.
    Ref<Collider> targetInRange[50];
    const int count =
        Physics::OverlapBox(effect.Position(), size, effect.GetTransform().Angle(), targetInRange, layers);
    std::vector<Ref<Character>> pushed;
    for (const Ref<Collider>& collider : std::span(targetInRange).first(count)) {
        const Ref<Character> unit = UnitOf(collider);
        // This also covers a unit with two colliders in the box: the second one finds the push
        // that the first has started.
        if (!unit || unit->GetComponent<ExecuteKnockback>()) continue;
        unit->GetObject().AddComponent<ExecuteKnockback>()->Initialize(effect.Position(), effect.GetStatsValue());
        pushed.push_back(unit);
    }
    return pushed;
}

}  // namespace

void LogKnockback::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) {
    Effect::Initialize(data, std::move(projectile), pos);
    // Needs a projectile, and must come before `DealEffect`, which turns its box by this angle.
    GetTransform().SetRotation(Owner()->Rotation());
    targetLayer = Owner()->HittableLayers();
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    DealEffect();
    Destroy(this);
}

void LogKnockback::DealEffect() { PushUnitsInBox(*this, effectRange, targetLayer); }

void TrainKnockback::OnEnable() {
    Effect::OnEnable();
    // Each enabling adopts the row again, so the life time starts afresh. The position given here
    // is ignored.
    Initialize(GameManager::Instance().SheetGameData().Effects.At(Constants::TRAIN_KNOCKBACK_FX), nullptr, Vec3{0});
}

void TrainKnockback::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3) {
    // Unlike the base setup, this applies no perks and leaves the object's position and scale
    // alone.
    Adopt(data, std::move(projectile));
    targetLayer = MaskOf(Layers::ZOMBIES);
}

void TrainKnockback::ExecuteLateUpdate() {
    LifeTimeCountdown();
    DealEffect();
}

void TrainKnockback::DealEffect() {
    // A unit whose push is still running is not in the list, so it does not flinch again in every
    // frame.
    for (const Ref<Character>& unit : PushUnitsInBox(*this, effectZone, targetLayer)) Flinch(*unit);
}

}  // namespace Qorbel::Lumvark::Gameplay
