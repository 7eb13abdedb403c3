/*
 * Holds a timed set of stat changes on the character it is attached to. Initialize must come
 * first, since it finds the target that the other methods write to; Stack may then follow until
 * the countdown clears the tables and removes the component.
 */
#include "Scripts/Game/PathPerks/ExecuteModifyStats.h"

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay::PathPerks {

void ExecuteModifyStats::Initialize(const EffectRow& row) {
    // Only the address is kept, so the row must outlive this component.
    data = &row;
    target = GetComponent<Character>();
    lifetime = row.BaseStats.At(DURATION);
    ApplyStats();
}

void ExecuteModifyStats::Stack(const EffectRow& row) {
    data = &row;
    target->TempFlatStats().Add(row.ModifyFlatStats);
    StatTable& multipliers = target->TempMultiplierStats();
    // A multiplier already present is scaled: 1.2 stacked with 1.5 gives 1.8. One not present yet
    // starts at the row's value, sign included.
    for (const auto [stat, value] : row.ModifyMultiplierStats)
        multipliers.Add(stat, multipliers.Has(stat) ? std::abs(value) * multipliers.Get(stat) : value);
}

void ExecuteModifyStats::ApplyStats() {
    target->TempFlatStats() = data->ModifyFlatStats;
    target->TempMultiplierStats() = data->ModifyMultiplierStats;
}

void ExecuteModifyStats::RevertStats() {
    // Empties both tables whole, whatever was stacked on them.
    target->TempFlatStats().Clear();
    target->TempMultiplierStats().Clear();
}

void ExecuteModifyStats::LifetimeCountdown() {
    lifetime -= Time::Delta();
    if (!IsOver()) return;
    RevertStats();
    RemoveComponent(this);
}

}  // namespace Qorbel::Lumvark::Gameplay::PathPerks
