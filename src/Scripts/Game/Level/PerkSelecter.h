#pragma once

#include <functional>
#include <vector>

#include "Scripts/Game/Gameplay.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "common/Containers/WeightedRandomList.h"

namespace Qorbel::Lumvark::Gameplay {

/// One quality of offer: the odds of each tier.
class Scenario {
public:
    const WeightedRandomList<PerkTier>& TierWeights() const { return tierWeights; }
    void Add(PerkTier tier, float weight) { tierWeights.Add(tier, weight); }

private:
    WeightedRandomList<PerkTier> tierWeights;
};

/// Draws the perks on offer, and records those chosen in this battle.
///
/// One tier serves a whole offer; each card then comes from a pool, and the pools' weights depend on the train's
/// length.
class PerkSelecter : public Component {
public:
    using Perks = std::vector<const PerkRow*>;

    /// In order, repeats included.
    const Perks& SelectedPerks() const { return selectedPerks; }
    /// Up to that many distinct perks, drawn afresh.
    Perks GetPerks(int perkCount) const;
    bool IsMaxPerk(const PerkRow& perk) const { return TimesChosen(perk) >= perk.MaxCount; }
    /// Whether an offer may draw that tier, and so offer tiered perks of it.
    static bool IsDrawn(PerkTier tier);
    static bool IsSpawnCarriagePerk(const PerkRow& perk) {
        return perk.PerkTarget == PerkTarget::CORE && perk.Tier == PerkTier::NO0;
    }

    Perks GetNewCarPerk() const;
    Perks GetOwnedCarPerk() const;
    Perks GetEnginePerk(PerkTier tier) const;
    Perks GetStatsPerk(PerkTier tier) const;
    Perks GetPathPerk(PerkTier tier) const;
    static Perks GetPerksInPool(WeightedRandomList<Perks> pools, int perkCount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeScenario();
    void OnPerkChosen(GameEvents::OnPerkChosen event) { selectedPerks.push_back(event.PerkData); }
    int TimesChosen(const PerkRow& perk) const;
    static Perks PerksWhere(const std::function<bool(const PerkRow&)>& wanted);

    WeightedRandomList<Scenario> randomScenarios;
    Scenario scenarioNormal;
    Scenario scenarioHigh;
    Scenario scenarioJackpots;
    Perks selectedPerks;
};

}  // namespace Qorbel::Lumvark::Gameplay
