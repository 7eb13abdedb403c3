#pragma once

#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Gameplay::PathPerks {

/// Added to a wagon by a buff zone: holds the wagon's temporary bonuses until the first application's time is up.
class ExecuteModifyStats : public ManuallyUpdated<> {
public:
    void Initialize(const EffectRow& row);
    /// Flat bonuses add up and multipliers grow by their own share; the time is not extended.
    void Stack(const EffectRow& row);
    /// It stays on the wagon until the end of that frame, but would never take back what is stacked on it then.
    bool IsOver() const { return lifetime <= 0; }
    void ApplyStats();
    void RevertStats();
    void LifetimeCountdown();
    void ExecuteUpdate() override { LifetimeCountdown(); }

private:
    float lifetime = 10;
    const EffectRow* data = nullptr;
    Ref<Character> target;
};

}  // namespace Qorbel::Lumvark::Gameplay::PathPerks
