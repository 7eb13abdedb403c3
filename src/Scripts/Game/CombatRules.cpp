/*
 * Decides how a weapon or skill picks its targets and on which layers it looks for them. Both
 * answers depend on whether the owner is an enemy, so the same faction name gives different layers
 * to each side. Strategies special to weapons are tried first, and what is left goes to a switch
 * shared with skills.
 */
#include "Scripts/Game/CombatRules.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Skills/Skill.h"
#include "Scripts/Game/TargetingStrategy/TargetingStrategies.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Global::Utilities {
namespace {

using namespace Gameplay;

// `GetLayerByTargetFaction` unpacks these by position, so reordering the fields would silently
// swap the masks there.
struct UnitLayers {
    LayerMask zombies = MaskOf(Layers::ZOMBIES);
    LayerMask bosses = MaskOf(Layers::BOSSES);
    LayerMask carriages = MaskOf(Layers::CARRIAGE);
    LayerMask core = MaskOf(Layers::CORE);
};

/// The strategies that every weapon and skill can have.
std::unique_ptr<ITargetingStrategy> CommonStrategy(const Character& owner, TargetStrategy strategy) {
    switch (strategy) {
        case TargetStrategy::CLOSEST:
            if (owner.IsEnemy()) return std::make_unique<ZombieClosestTargetStrategy>();
            return std::make_unique<ClosestTargetStrategy>();
        case TargetStrategy::FARTHEST: return std::make_unique<FarestTargetStrategy>();
        case TargetStrategy::SELF: return std::make_unique<SelfTargetStrategy>();
        // Callers must expect null. An enemy's weapon that asks for CROWDED, for example, ends
        // here.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<ITargetingStrategy> GetTargetingStrategy(const Weapon& finder, TargetStrategy strategy) {
    // These three strategies are for weapons whose owner is not an enemy.
    if (!finder.Owner()->IsEnemy()) {
        if (strategy == TargetStrategy::CROWDED) return std::make_unique<CrowdedStrategy>();
        if (strategy == TargetStrategy::STRONGEST) return std::make_unique<HighestHPStrategy>();
        if (strategy == TargetStrategy::RANDOM) return std::make_unique<RandomTargetStrategy>();
    }
    return CommonStrategy(*finder.Owner(), strategy);
}

// CROWDED, STRONGEST and RANDOM give null for a skill, whoever owns it.
std::unique_ptr<ITargetingStrategy> GetTargetingStrategy(const Skill& finder, TargetStrategy strategy) {
    return CommonStrategy(*finder.Owner(), strategy);
}

LayerMask GetLayerByTargetFaction(const Character& finder, TargetFaction faction) {
    const auto& [zombies, bosses, carriages, core] = Runtime::Current().Service<UnitLayers>();
    const bool enemy = finder.IsEnemy();
    // Factions are relative to the finder: ENEMY means wagons and core to an enemy, but zombies
    // and bosses to a wagon.
    switch (faction) {
        case TargetFaction::ENEMY: return enemy ? carriages | core : zombies | bosses;
        case TargetFaction::FRIEND: return enemy ? zombies : carriages | core;
        case TargetFaction::SELF: return enemy ? zombies : carriages;
        case TargetFaction::EVERYONE: return zombies | carriages | core;
    }
    // Reached only by a value that no case names; an empty mask matches no layer.
    return 0;
}

}  // namespace Qorbel::Lumvark::Global::Utilities
