/*
 * Picks targets in two steps: SearchStrategy collects hits through FindInRange, and a strategy's
 * Pick chooses among them. Pick runs only when there is at least one hit. The strategies that
 * compare hits share Best and differ in the score they hand it, while CrowdedStrategy also reads
 * the level's grid.
 */
#include "Scripts/Game/TargetingStrategy/TargetingStrategies.h"

#include "Platform/Physics/Physics.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/CombatRules.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/TargetingStrategy/GridController.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// The first hit with the highest score.
Ref<Collider> Best(Hits hits, auto score) {
    Ref<Collider> best;
    float bestScore = 0;
    for (const Ref<Collider>& hit : hits) {
        const float own = score(hit);
        // The first hit is taken whatever its score, since scores may be negative: with -9 and
        // then -4, a plain comparison against the starting 0 would choose neither. The strict
        // comparison keeps the earlier hit on a tie.
        if (!best || own > bestScore) best = hit, bestScore = own;
    }
    return best;
}

}  // namespace

Hits FindInRange(const Character& finder, Vec3 origin, float atkRange, TargetFaction faction,
                 std::span<Ref<Collider>> buffer) {
    return buffer.first(
        Physics::OverlapCircle(origin, atkRange, buffer, Utilities::GetLayerByTargetFaction(finder, faction)));
}

Ref<Character> ClosestTargetStrategy::Pick(Hits hits, Vec3) const {
    const Vec3 core = LevelController::Current().Core()->Position();
    // Negating the squared distance turns highest score into nearest: distances 2 and 3 score -4
    // and -9, so 2 wins.
    return UnitOf(Best(hits, [&](Ref<Collider> hit) { return -SqrLength(hit->Position() - core); }));
}

Ref<Character> FarestTargetStrategy::Pick(Hits hits, Vec3 origin) const {
    return UnitOf(Best(hits, [&](Ref<Collider> hit) { return SqrLength(hit->Position() - origin); }));
}

Ref<Character> CrowdedStrategy::Pick(Hits hits, Vec3) const {
    const Ref<GridController> found = LevelController::Current().Grid();
    if (!found) return nullptr;  // a level without a grid knows no crowds
    const GridController& grid = *found;
    const auto crowdAt = [&](Ref<Collider> hit) { return grid.GetZombies(grid.GetGridPos(hit->Position())); };
    // Hits stand where they are now, but the grid counts zombies as of its last update, so even
    // the best cell can be empty.
    const auto crowd = crowdAt(Best(hits, [&](Ref<Collider> hit) { return static_cast<float>(crowdAt(hit).size()); }));
    return crowd.empty() ? nullptr : crowd.front();
}

Ref<Character> HighestHPStrategy::Pick(Hits hits, Vec3) const {
    return UnitOf(Best(hits, [](Ref<Collider> hit) { return UnitOf(hit)->CurStats().Get(HP); }));
}

Ref<Character> RandomTargetStrategy::Pick(Hits hits, Vec3) const { return UnitOf(Random::Pick(hits)); }

Ref<Character> ZombieClosestTargetStrategy::Pick(Hits hits, Vec3) const { return UnitOf(hits.front()); }

Ref<Character> SelfTargetStrategy::FindTarget(Character& finder, Vec3, float, TargetFaction) { return finder; }

}  // namespace Qorbel::Lumvark::Gameplay
