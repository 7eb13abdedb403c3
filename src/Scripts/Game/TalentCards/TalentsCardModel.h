#pragma once

#include <vector>

#include "Scripts/Game/TalentCards/TalentsCardData.h"
#include "common/Settings/SettingVar.h"
#include "common/Singleton/Singleton.h"

namespace Qorbel::Lumvark::TalentCards {

/// A card that the player has drawn, and how far it has come.
struct PlayerOwnedTalentCard {
    int talentCardId = 0;  ///< The `cardIndex` of its definition.
    int curLevel = 0;
    int curExp = 0;
    int expToNextLevel = 0;

    bool IsCanUpgrade() const { return curExp >= expToNextLevel; }
    /// Counts a repeat draw.
    void AddCard();
    /// Spends all the experience it can, which may be several levels' worth, and raises `OnChangeOwnedCard`.
    void Upgrade(const TalentsCardData& data);

    bool operator==(const PlayerOwnedTalentCard&) const = default;
};

/// The player's cards and draw counter, written to the encrypted store at every change.
/// A stored value that cannot be read is logged and kept under another key, and play goes on without it.
class TalentsCardModel : public Pellorin::Utilities::Singleton::Singleton<TalentsCardModel> {
public:
    static constexpr char TALENT_CARD_KEY[] = "TALENT_CARD";
    static constexpr char DRAWN_CARD_KEY[] = "DRAWN_CARD";

    /// The number of draws made so far.
    static IntVar& PlayerDrawnCard();
    /// Raised with a card's id after it was upgraded.
    static Signal<int>& OnChangeOwnedCard();

    /// The owned cards, in the order they were first drawn.
    const std::vector<PlayerOwnedTalentCard>& PlayerOwnedTalentCards() { return Owned(); }
    /// The owned card with that id, or null. The next draw may move it.
    const PlayerOwnedTalentCard* FindOwned(int cardId) { return Find(cardId); }

    /// Takes in a draw: a new card is owned at level 1, and a repeat gains experience.
    void AddTalentCard(const TalentsCardData& data, const std::vector<TalentCardItem>& cardItems);
    void UpgradeCard(const TalentsCardData& data, int cardId);
    bool IsCanUpgrade(int cardId);
    /// Only cards that `data` defines count: one that it does not could never be upgraded away.
    bool IsAnyCardCanUpgrade(const TalentsCardData& data);
    void Save();

private:
    std::vector<PlayerOwnedTalentCard>& Owned();
    PlayerOwnedTalentCard* Find(int cardId);

    std::optional<std::vector<PlayerOwnedTalentCard>> playerOwnedTalentCards;
};

}  // namespace Qorbel::Lumvark::TalentCards
