#pragma once

#include <array>
#include <span>

#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

using Hits = std::span<const Ref<Collider>>;

/// The colliders of that faction within range, nearest first, as many as `buffer` holds.
Hits FindInRange(const Character& finder, Vec3 origin, float atkRange, TargetFaction faction,
                 std::span<Ref<Collider>> buffer);

/// A strategy that looks at up to `Slots` colliders in range and picks one. Ties go to the earlier hit.
template <size_t Slots = 50>
class SearchStrategy : public ITargetingStrategy {
public:
    using ITargetingStrategy::FindTarget;
    Ref<Character> FindTarget(Character& finder, Vec3 origin, float atkRange, TargetFaction targetFaction) final {
        const Hits hits = FindInRange(finder, origin, atkRange, targetFaction, targetsInRange);
        return hits.empty() ? nullptr : Pick(hits, origin);
    }

private:
    virtual Ref<Character> Pick(Hits hits, Vec3 origin) const = 0;

    std::array<Ref<Collider>, Slots> targetsInRange;
};

/// The one nearest to the core, not to the searcher.
class ClosestTargetStrategy : public SearchStrategy<> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

/// The one farthest from the searcher.
class FarestTargetStrategy : public SearchStrategy<> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

/// A zombie of the fullest grid cell that a hit stands in; it may itself be out of range.
class CrowdedStrategy : public SearchStrategy<> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

/// The one with the most health left.
class HighestHPStrategy : public SearchStrategy<> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

class RandomTargetStrategy : public SearchStrategy<> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

/// Whatever the query reports first.
class ZombieClosestTargetStrategy : public SearchStrategy<1> {
    Ref<Character> Pick(Hits hits, Vec3 origin) const override;
};

/// The finder itself.
class SelfTargetStrategy : public ITargetingStrategy {
public:
    using ITargetingStrategy::FindTarget;
    Ref<Character> FindTarget(Character& finder, Vec3, float, TargetFaction) override;
};

}  // namespace Qorbel::Lumvark::Gameplay
