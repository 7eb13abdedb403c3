/*
 * Gathers the engine's speed and experience multipliers. Talent cards change the base speed itself
 * during `Initialize`, while perks chosen later add to separate multipliers, through a listener
 * that lives from `Awake` to `OnDestroy`.
 */
#include "Scripts/Game/Characters/Train/Engine.h"

#include "Scripts/Game/GameManager.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

// The perk listener outlasts being disabled: a perk chosen while the engine is stunned must still reach it.
void Engine::Awake() { EventDispatcher::Instance().Register<GameEvents::OnPerkChosen>(this, &Engine::OnPerkChosen); }

void Engine::OnDestroy() {
    EventDispatcher::Instance().Unregister<GameEvents::OnPerkChosen>(this, &Engine::OnPerkChosen);
}

void Engine::Initialize(std::vector<Vec3> points, bool looped) {
    pathPoints = std::move(points);
    isPathLooped = looped;
    InitMoveSpeed();
    isInitialized = true;
}

void Engine::InitMoveSpeed() {
    const StatTable bonuses = GameManager::Instance().TalentCards().GetTalentCardStats(TalentCards::CardTarget::ENGINE);
    // A bonus of 0.2 turns a speed of 1 into 1.2. It builds on the current speed, so another call
    // would compound it.
    moveSpeed += moveSpeed * bonuses.Get(MOVE_SPEED);
}

void Engine::OnPerkChosen(GameEvents::OnPerkChosen event) {
    const PerkRow& perk = *event.PerkData;
    if (perk.PerkTarget != PerkTarget::ENGINE) return;
    // Perks add up rather than compound: two of 0.1 raise the multiplier from 1 to 1.2.
    moveSpeedMultiply += perk.ModifyMultiplierStats.Get(MOVE_SPEED);
    eXPMultiply += perk.ModifyMultiplierStats.Get(EXP_MULTIPLY);
}

}  // namespace Qorbel::Lumvark::Gameplay
