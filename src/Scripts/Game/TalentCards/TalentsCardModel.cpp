/*
 * Keeps the player's cards in memory, backed by one stored list that Save writes as a whole. Owned
 * loads that list at first use, and the other methods reach the cards through it. Repeat draws
 * gather experience, which Upgrade turns into levels. The draw counter and the change signal are
 * services of the current runtime, not members of the model.
 */
#include "Scripts/Game/TalentCards/TalentsCardModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Storage/KeyValueStore.h"
#include "common/Containers/JsonHelper.h"
#include "common/Containers/JsonNumber.h"
#include "common/Containers/Saturate.h"

namespace Qorbel::Lumvark::TalentCards {

// These names are the stored format and must match the ones that from_json reads.
static void to_json(nlohmann::ordered_json& json, const PlayerOwnedTalentCard& card) {
    json = {{"talentCardId", card.talentCardId},
            {"curLevel", card.curLevel},
            {"curExp", card.curExp},
            {"expToNextLevel", card.expToNextLevel}};
}

static void from_json(const nlohmann::ordered_json& json, PlayerOwnedTalentCard& card) {
    if (!json.is_object()) throw std::invalid_argument("An owned card is not a record");
    ReadJsonNumber(json, "talentCardId", card.talentCardId);
    ReadJsonNumber(json, "curLevel", card.curLevel);
    ReadJsonNumber(json, "curExp", card.curExp);
    ReadJsonNumber(json, "expToNextLevel", card.expToNextLevel);
    // Zero is allowed. A negative expToNextLevel would have Upgrade add experience where it should
    // spend it.
    if (std::min({card.curLevel, card.curExp, card.expToNextLevel}) < 0)
        throw std::invalid_argument("An owned card has a negative level or experience");
}

namespace {

void SetAside(std::string_view key, const std::exception& error) {
    const std::string aside = KeyValueStore::Get().SetAside(key);
    LogError(fmt::format("The stored \"{}\" cannot be read and is kept as \"{}\": {}", key, aside, error.what()));
}

struct DrawCounter {
    DrawCounter() {
        try {
            // A negative count would make draws pay out gold.
            if (LocalStorageUtils::GetInt(TalentsCardModel::DRAWN_CARD_KEY) < 0)
                throw std::invalid_argument("The count is negative");
        } catch (const std::invalid_argument& error) {
            SetAside(TalentsCardModel::DRAWN_CARD_KEY, error);
        }
    }

    IntVar draws{TalentsCardModel::DRAWN_CARD_KEY, 0};
};

struct CardEvents {
    Signal<int> onChangeOwnedCard;
};

// Gives nothing both when no list was stored and when the stored one cannot be read; Owned starts
// an empty list in either case. The JSON library's exceptions do not derive from
// std::invalid_argument, hence the second handler.
std::optional<std::vector<PlayerOwnedTalentCard>> ReadOwnedCards() {
    constexpr auto& key = TalentsCardModel::TALENT_CARD_KEY;
    if (!LocalStorageUtils::HasKey(key)) return std::nullopt;
    try {
        return JsonHelper::FromJson<PlayerOwnedTalentCard>(LocalStorageUtils::GetString(key));
    } catch (const std::invalid_argument& error) {
        SetAside(key, error);
    } catch (const nlohmann::json::exception& error) {
        SetAside(key, error);
    }
    return std::nullopt;
}

}  // namespace

void PlayerOwnedTalentCard::AddCard() { curExp = SaturatingAdd(curExp, 1); }

// With the default costs, a card at level 1 with 5 experience pays 2 for level 2, then its
// remaining 3 for level 3, and ends with 0 of the 4 it needs next. The loop ends because each cost
// is at least 1, as OnValidate demands.
void PlayerOwnedTalentCard::Upgrade(const TalentsCardData& data) {
    while (IsCanUpgrade()) {
        curLevel = SaturatingAdd(curLevel, 1);
        // The old cost has to be paid before the next line replaces it.
        curExp -= expToNextLevel;
        expToNextLevel = data.drawCardStat.NextExpToUpLevel(curLevel);
    }
    TalentsCardModel::OnChangeOwnedCard().Emit(talentCardId);
}

IntVar& TalentsCardModel::PlayerDrawnCard() { return Runtime::Current().Service<DrawCounter>().draws; }

Signal<int>& TalentsCardModel::OnChangeOwnedCard() {
    return Runtime::Current().Service<CardEvents>().onChangeOwnedCard;
}

void TalentsCardModel::AddTalentCard(const TalentsCardData& data, const std::vector<TalentCardItem>& cardItems) {
    // Each item is looked up afresh, so a new card that comes twice in one draw is first added and
    // then counted as a repeat.
    for (const TalentCardItem& item : cardItems)
        if (PlayerOwnedTalentCard* card = Find(item.cardIndex)) card->AddCard();
        else Owned().push_back({item.cardIndex, 1, 0, data.drawCardStat.NextExpToUpLevel(1)});
    Save();
}

void TalentsCardModel::UpgradeCard(const TalentsCardData& data, int cardId) {
    // The test also makes sure that Find gives a card, and it keeps the signal from being raised
    // when no level was gained.
    if (IsCanUpgrade(cardId)) Find(cardId)->Upgrade(data);
    Save();
}

bool TalentsCardModel::IsCanUpgrade(int cardId) {
    const PlayerOwnedTalentCard* card = Find(cardId);
    return card && card->IsCanUpgrade();
}

bool TalentsCardModel::IsAnyCardCanUpgrade(const TalentsCardData& data) {
    return std::ranges::any_of(data.talentCardItems,
                               [&](const TalentCardItem& card) { return IsCanUpgrade(card.cardIndex); });
}

void TalentsCardModel::Save() { LocalStorageUtils::SetString(TALENT_CARD_KEY, JsonHelper::ToJson(Owned())); }

std::vector<PlayerOwnedTalentCard>& TalentsCardModel::Owned() {
    if (!playerOwnedTalentCards) playerOwnedTalentCards = ReadOwnedCards();
    if (!playerOwnedTalentCards) {
        // The list must exist before Save, which calls Owned again and would otherwise recurse
        // without end.
        playerOwnedTalentCards.emplace();
        Save();
    }
    return *playerOwnedTalentCards;
}

PlayerOwnedTalentCard* TalentsCardModel::Find(int cardId) {
    auto& cards = Owned();
    const auto found = std::ranges::find(cards, cardId, &PlayerOwnedTalentCard::talentCardId);
    return found == cards.end() ? nullptr : &*found;
}

}  // namespace Qorbel::Lumvark::TalentCards
