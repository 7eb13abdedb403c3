#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Definitions/StatTable.h"
#include "common/Prelude.h"

namespace Platform {
class Sprite;
}

namespace Qorbel::Lumvark::TalentCards {

enum class CardTier { COMMON, RARE, EPIC };

/// What a card's bonus applies to. Those from `MACHINE_GUN` on are single kinds of wagon.
enum class CardTarget { ALL_WAGON, CITY, ENGINE, MACHINE_GUN, WOOD_THROW, FLAME, EXPLOSION, DISK_ENERGY };

/// The definition of one card: a stat bonus that grows with the card's level.
struct TalentCardItem {
    static constexpr std::string_view PATTERN = "@@@";
    static constexpr std::string_view COLOR = "green";

    int cardIndex = 0;  ///< The id that owned cards refer to.
    std::string cardName;
    std::string cardDescription;  ///< `PATTERN` stands for the bonus.
    std::shared_ptr<const Sprite> cardIcon;
    CardTier tier{};
    CardTarget target{};
    Global::StatTypes effectStat{};
    float effectValue = 0;  ///< The bonus at level 1, as a fraction.
    float effectPerLevel = 0;

    /// 0 at level 0, which stands for a card that is not owned.
    float TotalEffectValue(int level) const;
    /// Rich text, with the bonus as a percentage.
    std::string GetDescription(int level) const;

    void Declare(Fields& fields);
};

/// The chance that a drawn card is of a tier.
struct CardProbability {
    float probability = 0;
    CardTier tier{};

    void Declare(Fields& fields);
};

/// The size and price of a draw, and the experience that a level takes.
struct DrawCardStat {
    int cardQuantityPerDraw = 3;
    int baseDrawPrice = 500;
    int increasePricePerDraw = 50;
    int baseExpToUpLevel = 1;
    int increaseExpToUpLevel = 1;

    int DrawCardPrice(int drawnCount) const;
    int NextExpToUpLevel(int curLevel) const;

    void Declare(Fields& fields);
};

/// Every card there is, with the odds and prices of drawing them.
class TalentsCardData final : public DataAsset {
public:
    std::vector<TalentCardItem> talentCardItems;  ///< In the order of the card grid.
    std::vector<CardProbability> cardProbabilities;
    DrawCardStat drawCardStat;

    /// Rolls one draw. A card can come more than once.
    std::vector<TalentCardItem> DrawCards() const;
    /// The tier that a roll in [0, 1] gives; `COMMON` when the odds do not add up to it.
    CardTier TierAt(float roll) const;

    /// The summed bonuses of the player's cards. A single kind of wagon also gets those of `ALL_WAGON`.
    Global::StatTable GetTalentCardStats(CardTarget target) const;
    Global::StatTable GetTalentCardStats(std::string_view characterId) const {
        return GetTalentCardStats(TargetOf(characterId));
    }
    /// Any id but those of the five wagons counts as the city.
    static CardTarget TargetOf(std::string_view characterId);

    void Declare(Fields& fields) override;
    void OnValidate() override;

private:
    std::vector<const TalentCardItem*> CardsOf(CardTier tier) const;
};

}  // namespace Qorbel::Lumvark::TalentCards
