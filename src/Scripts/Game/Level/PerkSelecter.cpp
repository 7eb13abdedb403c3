/*
 * Draws the perk cards on offer from pools whose weights follow the length of the train. Awake
 * fills the tier odds that GetPerks needs; GetPerks then picks a weight row and one tier, builds a
 * pool for each non-zero weight and lets GetPerksInPool draw the cards. Chosen perks come back
 * through the OnPerkChosen event into selectedPerks, where the pool filters count them to drop
 * perks that have reached their maximum.
 */
#include "Scripts/Game/Level/PerkSelecter.h"

#include <array>

#include "GameData/Scripts/Schemas/NamedRows.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// The pools' weights for trains of up to `mostWagons`; a pool of weight 0 is left out.
struct PoolWeights {
    size_t mostWagons;
    float engine, newWagon, ownedWagon, stats, path;
};

constexpr PoolWeights Case1{1, 0, 30, 0, 0, 0};
constexpr PoolWeights Case2{4, 10, 30, 20, 20, 10};
constexpr PoolWeights Case3{7, 15, 25, 10, 20, 15};
constexpr PoolWeights Case4{9, 15, 25, 10, 20, 15};
constexpr PoolWeights Case5{SIZE_MAX, 0, 0, 0, 25, 25};
// GetPerks searches these by mostWagons, so the rows must stay in ascending order, and the
// SIZE_MAX row guarantees a match for a train of any length: 5 wagons pass over 1 and 4 and land
// on Case3.
constexpr PoolWeights Cases[] = {Case1, Case2, Case3, Case4, Case5};

/// The tiers that an offer draws from, once the train has two wagons; a smaller train is offered wagons only.
constexpr PerkTier DrawnTiers[] = {PerkTier::NO1, PerkTier::NO2, PerkTier::NO3};

/// The weight of a scenario, and those that it gives each of `DrawnTiers`.
struct ScenarioOdds {
    float weight;
    std::array<float, std::size(DrawnTiers)> tiers;
};

constexpr ScenarioOdds NormalOdds{70, {10, 40, 50}}, HighOdds{25, {0, 100, 0}}, JackpotOdds{5, {100, 0, 0}};
constexpr ScenarioOdds AllOdds[] = {NormalOdds, HighOdds, JackpotOdds};

/// Disks only reach what comes close, so they are not offered to a train of fewer than two wagons.
constexpr std::string_view DiskWagon = Data::NamedRows::DiskWagon.Id;

const Spawner& LevelSpawner() { return *LevelController::Current().Spawner(); }

}  // namespace

void PerkSelecter::Awake() {
    // The scenarios get their tiers first, so that randomScenarios is handed filled ones.
    InitializeScenario();
    randomScenarios.Add(scenarioNormal, NormalOdds.weight);
    randomScenarios.Add(scenarioHigh, HighOdds.weight);
    randomScenarios.Add(scenarioJackpots, JackpotOdds.weight);
}

void PerkSelecter::InitializeScenario() {
    const auto fill = [](Scenario& scenario, const ScenarioOdds& odds) {
        for (size_t tier = 0; tier < std::size(DrawnTiers); ++tier) scenario.Add(DrawnTiers[tier], odds.tiers[tier]);
    };
    fill(scenarioNormal, NormalOdds);
    fill(scenarioHigh, HighOdds);
    fill(scenarioJackpots, JackpotOdds);
}

// The position in DrawnTiers doubles as the index into a scenario's tiers. NO0 gives false because
// it is not in that list, although the wagon perks themselves have that tier.
bool PerkSelecter::IsDrawn(PerkTier tier) {
    const auto position = std::ranges::find(DrawnTiers, tier) - std::begin(DrawnTiers);
    if (position == std::ssize(DrawnTiers)) return false;
    return std::ranges::any_of(AllOdds, [&](const ScenarioOdds& odds) {
        return odds.weight > 0 && odds.tiers[static_cast<size_t>(position)] > 0;
    });
}

void PerkSelecter::OnEnable() {
    // Enabling starts a new count: with the earlier choices forgotten, TimesChosen is 0 again.
    selectedPerks.clear();
    EventDispatcher::Instance().Register<GameEvents::OnPerkChosen>(this, &PerkSelecter::OnPerkChosen);
}

void PerkSelecter::OnDisable() {
    EventDispatcher::Instance().Unregister<GameEvents::OnPerkChosen>(this, &PerkSelecter::OnPerkChosen);
}

PerkSelecter::Perks PerkSelecter::GetPerks(int perkCount) const {
    const size_t wagons = LevelSpawner().Carriages().size();
    const PoolWeights& weights = *std::ranges::lower_bound(Cases, wagons, {}, &PoolWeights::mostWagons);
    // NO0 is a mere filler here, since Case1 has weight 0 for the three pools that take a tier.
    const PerkTier tier =
        wagons <= Case1.mostWagons ? PerkTier::NO0 : randomScenarios.GetRandom().TierWeights().GetRandom();

    WeightedRandomList<Perks> pools;
    if (weights.engine > 0) pools.Add(GetEnginePerk(tier), weights.engine);
    if (weights.newWagon > 0) pools.Add(GetNewCarPerk(), weights.newWagon);
    if (weights.ownedWagon > 0) pools.Add(GetOwnedCarPerk(), weights.ownedWagon);
    if (weights.stats > 0) pools.Add(GetStatsPerk(tier), weights.stats);
    if (weights.path > 0) pools.Add(GetPathPerk(tier), weights.path);
    return GetPerksInPool(std::move(pools), perkCount);
}

PerkSelecter::Perks PerkSelecter::GetPerksInPool(WeightedRandomList<Perks> pools, int perkCount) {
    constexpr int mostDraws = 10;
    // An empty pool would keep its weight and waste draws; once it is removed, its share goes to
    // the rest.
    std::erase_if(pools.list, [](const auto& pool) { return pool.item.empty(); });
    Perks offer;
    // A pool stays in play after a draw, so it can run dry: with a single pool of two perks and a
    // perkCount of 3, two cards are found, the remaining draws find nothing new and the offer has
    // two cards.
    for (int draw = 0; draw < mostDraws && std::ssize(offer) < perkCount && pools.Count() > 0; ++draw) {
        Perks candidates = pools.GetRandom();
        std::erase_if(candidates, [&](const PerkRow* perk) { return std::ranges::count(offer, perk) > 0; });
        if (!candidates.empty()) offer.push_back(Random::Pick(candidates));
    }
    return offer;
}

PerkSelecter::Perks PerkSelecter::GetNewCarPerk() const {
    if (LevelSpawner().IsMaxCarriages()) return {};
    const bool disksAllowed = LevelSpawner().Carriages().size() >= 2;
    return PerksWhere([&](const PerkRow& perk) {
        // TimesChosen splits the wagon perks between this pool and GetOwnedCarPerk, so none is in
        // both.
        return IsSpawnCarriagePerk(perk) && TimesChosen(perk) == 0 && (disksAllowed || perk.Owner.Id != DiskWagon);
    });
}

PerkSelecter::Perks PerkSelecter::GetOwnedCarPerk() const {
    if (LevelSpawner().IsMaxCarriages()) return {};
    return PerksWhere(
        [&](const PerkRow& perk) { return IsSpawnCarriagePerk(perk) && TimesChosen(perk) > 0 && !IsMaxPerk(perk); });
}

PerkSelecter::Perks PerkSelecter::GetEnginePerk(PerkTier tier) const {
    return PerksWhere([&](const PerkRow& perk) {
        return perk.PerkTarget == PerkTarget::ENGINE && perk.Tier == tier && !IsMaxPerk(perk);
    });
}

PerkSelecter::Perks PerkSelecter::GetStatsPerk(PerkTier tier) const {
    return PerksWhere([&](const PerkRow& perk) {
        // A perk qualifies only while a wagon of its owner's kind is in the train.
        const auto isOwner = [&](const Ref<Character>& wagon) { return wagon->Data().Id == perk.Owner.Id; };
        return perk.Tier == tier && !IsMaxPerk(perk) && std::ranges::any_of(LevelSpawner().Carriages(), isOwner);
    });
}

PerkSelecter::Perks PerkSelecter::GetPathPerk(PerkTier tier) const {
    return PerksWhere([&](const PerkRow& perk) {
        return perk.PerkTarget == PerkTarget::PATH && perk.Tier == tier && !IsMaxPerk(perk);
    });
}

int PerkSelecter::TimesChosen(const PerkRow& perk) const {
    // Rows are matched by Id, and the repeats kept in selectedPerks are what makes the count.
    return static_cast<int>(std::ranges::count(selectedPerks, perk.Id, &PerkRow::Id));
}

PerkSelecter::Perks PerkSelecter::PerksWhere(const std::function<bool(const PerkRow&)>& wanted) {
    Perks found;
    for (const PerkRow& perk : GameManager::Instance().SheetGameData().Perks)
        if (wanted(perk)) found.push_back(&perk);
    return found;
}

}  // namespace Qorbel::Lumvark::Gameplay
