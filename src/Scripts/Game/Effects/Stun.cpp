#include "Scripts/Game/Effects/Stun.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/Skills/Skill.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

void StunUnlessStunned(const Component& victim, const StatTable& stats) {
    if (!victim.GetComponent<ExecuteStun>()) victim.GetObject().AddComponent<ExecuteStun>()->Initialize(stats).Forget();
}

void StunWagons(const StatTable& stats) {
    for (const Ref<Character>& wagon : LevelController::Current().Spawner()->Carriages())
        StunUnlessStunned(*wagon, stats);
}

}  // namespace

Task<> ExecuteStun::Initialize(StatTable stats) {
    curStats = {{DURATION, stats.At(DURATION)}};
    Stun(true);
    vfx = co_await Factory::Current().CreateVFX(TravuneAddr::VFX_STUN, Position());
    if (IsDestroyed()) Destroy(vfx);
}

void ExecuteStun::Stun(bool on) const {
    if (const Ref<Engine> engine = GetComponent<Engine>()) return engine->SetEnabled(!on);
    const Ref<Character> unit = GetComponent<Character>();
    if (!unit) return;
    unit->SetEnabled(!on);
    for (const Ref<Weapon>& weapon : unit->Weapons()) weapon->SetEnabled(!on);
    for (const Ref<Skill>& skill : unit->Skills()) skill->SetEnabled(!on);
}

void ExecuteStun::DurationCountdown() {
    curStats.Add(DURATION, -Time::Delta());
    if (curStats.Get(DURATION) > 0) return;
    Stun(false);
    RemoveComponent(this);
}

void ExecuteStun::OnDestroy() { Destroy(vfx); }

void StunAllCarriages::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) {
    Effect::Initialize(data, std::move(projectile), pos);
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    DealEffect();
    Destroy(this);
}

void StunAllCarriages::DealEffect() {
    StunUnlessStunned(*LevelController::Current().Engine(), GetStatsValue());
    StunWagons(GetStatsValue());
}

void NewStunAllCarriages::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float) {
    Effect::Initialize(data, std::move(projectile), pos);
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    DealEffect();
}

void NewStunAllCarriages::DealEffect() { StunWagons(GetStatsValue()); }

}  // namespace Qorbel::Lumvark::Gameplay
