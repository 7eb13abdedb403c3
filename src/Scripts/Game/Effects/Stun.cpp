/*
 * Stuns the train's parts by giving them an `ExecuteStun`, which keeps its own time. One effect
 * stuns the engine and the wagons and is destroyed at once; the other stuns only the wagons and
 * does not destroy itself during setup.
 */
#include "Scripts/Game/Effects/Stun.h"

#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/ExecuteStun.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"

namespace Qorbel::Lumvark::Gameplay {

namespace {

void StunUnlessStunned(const Component& victim, const StatTable& stats) {
    // A victim that is already stunned keeps its remaining time. Nothing here waits for the stun's
    // visual to arrive.
    if (!victim.GetComponent<ExecuteStun>()) victim.GetObject().AddComponent<ExecuteStun>()->Initialize(stats).Forget();
}

void StunWagons(const StatTable& stats) {
    for (const Ref<Character>& wagon : LevelController::Current().Spawner()->Carriages())
        StunUnlessStunned(*wagon, stats);
}

}  // namespace

void StunAllCarriages::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos) {
    Effect::Initialize(data, std::move(projectile), pos);
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    DealEffect();
    // The stuns live on in their victims with their own copy of the duration, so the effect is no
    // longer needed.
    Destroy(this);
}

void StunAllCarriages::DealEffect() {
    StunUnlessStunned(*LevelController::Current().Engine(), GetStatsValue());
    StunWagons(GetStatsValue());
}

// The angle is ignored.
void NewStunAllCarriages::Initialize(const EffectRow& data, Pin<Projectile> projectile, Vec3 pos, float) {
    Effect::Initialize(data, std::move(projectile), pos);
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    DealEffect();
}

void NewStunAllCarriages::DealEffect() { StunWagons(GetStatsValue()); }

}  // namespace Qorbel::Lumvark::Gameplay
