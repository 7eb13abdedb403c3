/*
 * Holds the rules of the card catalogue: what draws and levels cost, which cards a draw gives, how
 * a card's text reads and which bonuses apply to a target. A draw rolls a tier first and then
 * picks among that tier's cards. Bonuses join these definitions with the levels kept in
 * TalentsCardModel. OnValidate checks what the other methods take for granted, such as a card for
 * every tier that can be rolled.
 */
#include "Scripts/Game/TalentCards/TalentsCardData.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "GameData/Scripts/Schemas/NamedRows.h"
#include "Platform/Render/Sprite.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "common/Containers/Saturate.h"

namespace Qorbel::Lumvark::TalentCards {
namespace {

/// Any other unit takes the city's cards.
constexpr std::array<std::pair<std::string_view, CardTarget>, 6> Targets{{
    {Data::NamedRows::City.Id, CardTarget::CITY},
    {Data::NamedRows::MachineGunWagon.Id, CardTarget::MACHINE_GUN},
    {Data::NamedRows::RocketWagon.Id, CardTarget::EXPLOSION},
    {Data::NamedRows::LogCannonWagon.Id, CardTarget::WOOD_THROW},
    {Data::NamedRows::FlameWagon.Id, CardTarget::FLAME},
    {Data::NamedRows::DiskWagon.Id, CardTarget::DISK_ENERGY},
}};

// This relies on the order of CardTarget: a new target that is not a wagon has to stand before
// MACHINE_GUN. An ALL_WAGON card thus applies to FLAME, but not to CITY or ENGINE.
bool AppliesTo(const TalentCardItem& card, CardTarget target) {
    return card.target == target || (card.target == CardTarget::ALL_WAGON && target >= CardTarget::MACHINE_GUN);
}

}  // namespace

// The first level gives effectValue alone. With 0.1 and 0.05 per level, level 3 gives 0.1 + 0.05 *
// 2 = 0.2, shown as 20%.
float TalentCardItem::TotalEffectValue(int level) const {
    return level == 0 ? 0 : effectValue + effectPerLevel * static_cast<float>(level - 1);
}

std::string TalentCardItem::GetDescription(int level) const {
    // Six digits hide the rounding of floats, which would show 0.15 as 15.000001%.
    const std::string value = fmt::format("<color={0}>{1:.6g}%</color>", COLOR, TotalEffectValue(level) * 100);
    std::string text = cardDescription;
    // The search resumes behind the inserted value, so replaced text is not scanned again.
    for (auto at = text.find(PATTERN); at != std::string::npos; at = text.find(PATTERN, at + value.size()))
        text.replace(at, PATTERN.size(), value);
    // The test needs the raw description, because the pattern is already gone from the text.
    return cardDescription.starts_with(PATTERN) ? "<color=green>+</color>" + text : text;
}

void TalentCardItem::Declare(Fields& fields) {
    fields.Require("cardIndex", cardIndex);
    fields.Add("cardName", cardName);
    fields.Add("cardDescription", cardDescription);
    fields.Add("cardIcon", cardIcon);
    fields.Add("tier", tier);
    fields.Add("target", target);
    fields.Add("effectStat", effectStat);
    fields.Add("effectValue", effectValue);
    fields.Add("effectPerLevel", effectPerLevel);
}

void CardProbability::Declare(Fields& fields) {
    fields.Add("probability", probability);
    fields.Add("tier", tier);
}

// The product is taken in 64 bits, so it cannot overflow before SaturatingAdd brings the sum back
// to an int. With the default values, the price after 3 draws is 500 + 3 * 50 = 650.
int DrawCardStat::DrawCardPrice(int drawnCount) const {
    return SaturatingAdd(baseDrawPrice, int64_t{drawnCount} * increasePricePerDraw);
}

// Gives the cost of leaving curLevel, not of reaching it: with the default values, 2 at level 1
// and 3 at level 2.
int DrawCardStat::NextExpToUpLevel(int curLevel) const {
    return SaturatingAdd(baseExpToUpLevel, int64_t{curLevel} * increaseExpToUpLevel);
}

void DrawCardStat::Declare(Fields& fields) {
    fields.Add("cardQuantityPerDraw", cardQuantityPerDraw);
    fields.Add("baseDrawPrice", baseDrawPrice);
    fields.Add("increasePricePerDraw", increasePricePerDraw);
    fields.Add("baseExpToUpLevel", baseExpToUpLevel);
    fields.Add("increaseExpToUpLevel", increaseExpToUpLevel);
}

std::vector<TalentCardItem> TalentsCardData::DrawCards() const {
    std::vector<TalentCardItem> drawn;
    for (int i = 0; i < drawCardStat.cardQuantityPerDraw; ++i) {
        const auto candidates = CardsOf(TierAt(Random::Value()));
        // The pick is dereferenced without a test, which is why OnValidate insists on a card for
        // each tier that can come up.
        drawn.push_back(*Random::Pick(candidates));
    }
    return drawn;
}

// Returns the first entry whose running sum reaches the roll. With chances of 0.7, 0.25 and 0.05,
// a roll of 0.8 passes the first sum, 0.7, and stops at the second, 0.95.
CardTier TalentsCardData::TierAt(float roll) const {
    float sum = 0;
    for (const CardProbability& entry : cardProbabilities) {
        sum += entry.probability;
        if (sum >= roll) return entry.tier;
    }
    return CardTier::COMMON;
}

Global::StatTable TalentsCardData::GetTalentCardStats(CardTarget target) const {
    Global::StatTable totals;
    for (const TalentCardItem& card : talentCardItems) {
        if (!AppliesTo(card, target)) continue;
        // A card that the player does not own adds nothing, and cards with the same stat add up.
        if (const PlayerOwnedTalentCard* owned = TalentsCardModel::Instance().FindOwned(card.cardIndex))
            totals.Add(card.effectStat, card.TotalEffectValue(owned->curLevel));
    }
    return totals;
}

CardTarget TalentsCardData::TargetOf(std::string_view characterId) {
    for (const auto& [id, target] : Targets)
        if (id == characterId) return target;
    return CardTarget::CITY;
}

void TalentsCardData::Declare(Fields& fields) {
    fields.Add("talentCardItems", talentCardItems);
    fields.Add("cardProbabilities", cardProbabilities);
    fields.Add("drawCardStat", drawCardStat);
}

void TalentsCardData::OnValidate() {
    std::set<int> ids;
    for (const TalentCardItem& card : talentCardItems) {
        // The insert reports false for an id that is already in the set. Owned cards refer to
        // their definition by this id alone, so two cards sharing it would both count as owned.
        CheckField(ids.insert(card.cardIndex).second, "talentCardItems",
                   fmt::format("two cards have the cardIndex {}", card.cardIndex));
    }

    // The tier only changes where the running sum does, so these rolls reach every tier that any roll can.
    std::vector<float> rolls{0, 1};
    // Chances of 0.7 and 0.25 make the tried rolls 0, 1, 0.7 and 0.95. The 1 lies beyond the sum
    // and falls back to COMMON, so that tier then needs a card as well.
    float sum = 0;
    for (const CardProbability& entry : cardProbabilities)
        rolls.push_back(std::clamp(sum += entry.probability, 0.f, 1.f));
    for (const float roll : rolls) {
        CheckField(!CardsOf(TierAt(roll)).empty(), "cardProbabilities",
                   fmt::format("the tier {} can be rolled but has no card", EnumName(TierAt(roll))));
    }

    // A draw of no cards would take its price and give nothing.
    CheckField(drawCardStat.cardQuantityPerDraw >= 1, "drawCardStat.cardQuantityPerDraw", "must be at least 1");
    // A price below 0 would, sooner or later, have a draw pay the player.
    CheckField(drawCardStat.baseDrawPrice >= 0, "drawCardStat.baseDrawPrice", "must not be below 0");
    CheckField(drawCardStat.increasePricePerDraw >= 0, "drawCardStat.increasePricePerDraw", "must not be below 0");
    // As the increase is not negative, level 1 has the lowest cost, and testing it covers the
    // later levels.
    CheckField(drawCardStat.NextExpToUpLevel(1) >= 1 && drawCardStat.increaseExpToUpLevel >= 0, "drawCardStat",
               "every level must take at least 1 experience, or an upgrade would never end");
}

// The pointers lead into talentCardItems and hold only until that vector changes; DrawCards
// therefore copies the cards that it returns.
std::vector<const TalentCardItem*> TalentsCardData::CardsOf(CardTier tier) const {
    std::vector<const TalentCardItem*> cards;
    for (const TalentCardItem& card : talentCardItems)
        if (card.tier == tier) cards.push_back(&card);
    return cards;
}

}  // namespace Qorbel::Lumvark::TalentCards
